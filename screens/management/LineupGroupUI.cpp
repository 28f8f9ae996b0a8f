/*
 * Fills the lineup side of the screen: Init builds the rows through a pool, and each Apply hands
 * them the players of the lineup in force. A row is tied to its player by section and slot number,
 * looked up in lstLineups, so that list is renewed before the rows are drawn. The two position
 * summaries take their own lists from the same LineupSetInfo and derive cards and grade counts
 * from them. Clicks travel the other way, from a row through this group's callbacks to whoever set
 * them.
 */
#include "screens/management/LineupGroupUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "screens/management/LineupItemUI.h"
#include "screens/management/LineupPositionCardItemUI.h"
#include "screens/management/LineupSetInfo.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

// The list comes by value, so the sort leaves the caller's order alone. Entries must not be null,
// since the sort and the card loop dereference them. Players with equal positions may end up in
// either order.
void LineupGroupUI::PositionGroup::Apply(std::vector<std::shared_ptr<PlayerBase>> list) {
    lstBase = std::move(list);
    std::sort(lstBase.begin(), lstBase.end(),
              [](const auto& l, const auto& r) { return l->position() < r->position(); });
    // A section short of players leaves its last cards hidden.
    for (std::size_t i = 0; i < players.size(); ++i) {
        LineupPositionCardItemUI* card = players[i].get();
        if (!card) continue;
        card->SetActive(i < lstBase.size());
        if (i >= lstBase.size()) continue;
        card->Init();
        card->Apply(*lstBase[i]);
    }
    // Index 0 stands for grade 1, hence the + 1: g = 2 asks for players whose kind is 3. An image
    // shows only while its grade has at least one player, whereas the number below is written even
    // when it is 0.
    for (std::size_t g = 0; g < img_color.size(); ++g)
        if (engine::GameObject* image = img_color[g].get())
            image->SetActive(GetGradeCount(static_cast<int>(g) + 1) > 0);
    for (std::size_t g = 0; g < label_Grades.size(); ++g)
        UIUtil::SetText(label_Grades[g].get(), std::to_string(GetGradeCount(static_cast<int>(g) + 1)));
}

// Counts over lstBase, so it answers for the list given to the last Apply. A player without
// playerData belongs to no grade, and the grade counts may then add up to less than the list's
// size.
int LineupGroupUI::PositionGroup::GetGradeCount(int grade) const {
    return static_cast<int>(std::count_if(lstBase.begin(), lstBase.end(), [grade](const auto& p) {
        return p->playerData && p->playerData->kind == grade;
    }));
}

void LineupGroupUI::Init() {
    goPool = GameObjectPool::MakeComponent(gameObject(), UIManager::LoadOBJ(UIResc("LineUp", "LineupItemUI")),
                                           11, 5);
    // Drops the handles of an earlier Init before the rows are added again. The pool must already
    // be set here, because CreateItem adds nothing without it.
    lstItem.clear();
    CreateItem(2, true);
    CreateItem(9, false);
    UIUtil::SetText(label_Batter.get(), 901007);
    UIUtil::SetText(label_Pitcher.get(), 901008);
}

// Slot numbers start at 0 in each section: pitchers get 0 and 1, batters 0 to 8. Slot 1 therefore
// exists twice, and only the pair of bPitcher and slot names one row.
void LineupGroupUI::CreateItem(int count, bool bPitcher) {
    GameObjectPool* pool = goPool.get();
    engine::GameObject* root = (bPitcher ? go_PitcherRoot : go_BatterRoot).get();
    if (!pool || !root) return;
    for (int slot = 0; slot < count; ++slot) {
        auto* row = pool->AddChild<LineupItemUI>(root);
        if (!row) continue;
        row->Init(slot, bPitcher);
        // The row's handlers look up the group's callbacks at click time, so the owner may set or
        // replace them after Init without touching the rows.
        row->onClickItem = [this](std::shared_ptr<PlayerBase> pb, SelectType type) {
            if (onClickItem) onClickItem(std::move(pb), type);
        };
        row->onClickChange = [this](SelectType type) {
            if (onClickChange) onClickChange(type);
        };
        row->onClickPlayer = [this] {
            if (onClickPlayer) onClickPlayer();
        };
        row->onClickPosition = [this] {
            if (onClickPosition) onClickPosition();
        };
        lstItem.push_back(row);
    }
}

void LineupGroupUI::Apply(const LineupSetInfo& setInfo) {
    Roster* roster = setInfo.roster();
    // Without a roster the list is empty, so each row is still applied, with a null player, and
    // its marks are renewed.
    lstLineups = roster ? roster->GetLineupPlayers() : std::vector<std::shared_ptr<PlayerBase>>{};
    for (const engine::Handle<LineupItemUI>& item : lstItem)
        if (LineupItemUI* row = item.get()) row->Apply(setInfo, GetSlotPlayer(row->isPitcher, row->slotNo));
    batterGroup.Apply(setInfo.GetLineupBatterList());
    PitcherGroup.Apply(setInfo.GetLineupPitcherList());
}

std::shared_ptr<PlayerBase> LineupGroupUI::GetSlotPlayer(bool bPitcher, int slotNo) const {
    for (const std::shared_ptr<PlayerBase>& player : lstLineups)
        if (player->isPitcher() == bPitcher && player->slotIndex() == slotNo) return player;
    return nullptr;
}

void LineupGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_BatterRoot", go_BatterRoot);
    v.Ref("go_PitcherRoot", go_PitcherRoot);
    v.Ref("label_Batter", label_Batter);
    v.Ref("label_Pitcher", label_Pitcher);
    // One lambda serves both records, which keeps the field names inside batterGroup and
    // PitcherGroup the same. lstBase is not listed because Apply fills it at run time.
    auto group = [](engine::FieldVisitor& f, PositionGroup& g) {
        f.List(
            "players", g.players,
            [](engine::FieldVisitor& e, engine::Handle<LineupPositionCardItemUI>& c) { e.Ref("object", c); });
        f.List("label_Grades", g.label_Grades,
               [](engine::FieldVisitor& e, engine::Handle<engine::Text>& t) { e.Ref("object", t); });
        f.List("img_color", g.img_color,
               [](engine::FieldVisitor& e, engine::Handle<engine::GameObject>& o) { e.Ref("object", o); });
    };
    v.Record("batterGroup", [&](engine::FieldVisitor& f) { group(f, batterGroup); });
    v.Record("PitcherGroup", [&](engine::FieldVisitor& f) { group(f, PitcherGroup); });
}
