/*
 * Keeps a row of gauge cells under goRoot and paints each one by its index. Apply drops and
 * rebuilds the cells when the requested count differs from the held one; with the same count it
 * reuses them and changes only their state.
 */
#include "screens/content/LeagueGaugeUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "screens/content/LeagueGaugeItem.h"
#include "ui/UIBaseMake.h"

void LeagueGaugeUI::Remove() {
    totalCount = 0;
    for (auto& item : goItems)
        if (LeagueGaugeItem* cell = item.get()) {
            cell->transform()->SetParent(nullptr, false);
            engine::GameObject::Destroy(cell->gameObject());
        }
    goItems.clear();
}

void LeagueGaugeUI::Apply(int tot, int act, int ing, int width, int heigth) {
    // Width and height are taken over only when the count changes. The cell width is an integer
    // division: 300 across 7 cells gives 42 each and leaves 6 unused.
    if (tot != totalCount) {
        Remove();
        totalCount = std::max(0, tot);
        totalLength = width;
        itemHeight = heigth;
        goItems.resize(static_cast<std::size_t>(totalCount));
        if (engine::GridLayoutGroup* layout = grid.get())
            layout->SetCellSize({static_cast<float>(itemWidth()), static_cast<float>(itemHeight)});
    }
    activeCount = act;
    ingCount = ing;
    engine::GameObject* root = goRoot.get();
    for (int i = 0; i < totalCount && root; ++i) {
        auto& item = goItems[static_cast<std::size_t>(i)];
        if (!item.get())
            item =
                UIBase::MakeUI<LeagueGaugeItem>(root->transform(), UIResc("League", "LeagueGaugeItem"), true);
        LeagueGaugeItem* cell = item.get();
        if (!cell) continue;
        // The done test comes first, so act wins where both hold. With act 3, ing 5 and 6 cells,
        // cells 0 to 2 are active, 3 and 4 ing, 5 none.
        const auto state = i < act   ? LeagueGaugeItem::GaugeState::active
                           : i < ing ? LeagueGaugeItem::GaugeState::ing
                                     : LeagueGaugeItem::GaugeState::none;
        cell->Apply(itemWidth(), itemHeight, state, totalCount == activeCount, i == totalCount - 1);
    }
}

void LeagueGaugeUI::Fields(engine::FieldVisitor& v) {
    v.Ref("goRoot", goRoot);
    v.Ref("grid", grid);
}
