/*
 * Turns clicks on the run buttons into running orders for the match. Init sets the texts and binds
 * the buttons to the OnAdvance and OnReturn methods; these go through Run or RunAll to the match's
 * GameInterface, which is looked up again at each click and not kept. A button the template lacks,
 * or a panel without a match, is passed over silently. IsShown answers from the game state and the
 * match alone and changes nothing.
 */
#include "screens/match/RunnerControlUI.h"

#include <functional>

#include "engine/FieldVisitor.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/situation/BaseType.h"
#include "screens/match/CommonControlItemUI.h"
#include "ui/MatchView.h"

namespace {

// Null both when the panel has no match and when the match has no interface, so callers test one
// pointer.
Match::GameInterface* Interface(const engine::Component& panel) {
    GameManager* gm = MatchView::GameOf(panel);
    return gm ? gm->gameInterface.get() : nullptr;
}

void Run(const engine::Component& panel, BaseType base, bool isAdvance) {
    if (Match::GameInterface* gi = Interface(panel)) gi->OnRun(base, isAdvance);
}

void RunAll(const engine::Component& panel, bool isAdvance) {
    if (Match::GameInterface* gi = Interface(panel)) gi->OnRunAll(isAdvance);
}

// The lists may be shorter than the indexes asked for; an index past the end gives null, as an
// empty handle does.
CommonControlItemUI* ItemAt(const std::vector<engine::Handle<CommonControlItemUI>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void Bind(CommonControlItemUI* item, std::function<void()> order) {
    if (item) item->onClick = std::move(order);
}

void ItemList(engine::FieldVisitor& v, std::string_view name,
              std::vector<engine::Handle<CommonControlItemUI>>& list) {
    v.List(name, list,
           [](engine::FieldVisitor& f, engine::Handle<CommonControlItemUI>& item) { f.Ref("item", item); });
}

}  // namespace

void RunnerControlUI::Fields(engine::FieldVisitor& v) {
    ItemList(v, "item_advance", item_advance);
    ItemList(v, "item_return", item_return);
    v.Ref("item_advanceAll", item_advanceAll);
    v.Ref("item_returnAll", item_returnAll);
}

// The two lists count differently. In item_advance the index is the base to reach, with 0 for
// home, so index 3 orders Base_3; in item_return it is one less than the base, so index 2 orders
// Base_3. Index 1 of item_advance gets a text but no order.
void RunnerControlUI::Init() {
    UIBase::Init();
    SetString();
    Bind(ItemAt(item_advance, 0), [this] { OnAdvanceHB(); });
    Bind(ItemAt(item_advance, 2), [this] { OnAdvance2B(); });
    Bind(ItemAt(item_advance, 3), [this] { OnAdvance3B(); });
    Bind(ItemAt(item_return, 0), [this] { OnReturn1B(); });
    Bind(ItemAt(item_return, 1), [this] { OnReturn2B(); });
    Bind(ItemAt(item_return, 2), [this] { OnReturn3B(); });
    Bind(item_advanceAll.get(), [this] { OnAdvanceAll(); });
    Bind(item_returnAll.get(), [this] { OnReturnAll(); });
}

void RunnerControlUI::SetString() {
    // Text ids follow the index: the button at index 2 shows 910135. Reordering the list therefore
    // changes the labels as well as the orders.
    for (size_t i = 0; i < 4; ++i)
        if (CommonControlItemUI* item = ItemAt(item_advance, i))
            item->SetText(910133 + static_cast<int>(i), 0);
    if (CommonControlItemUI* item = item_advanceAll.get()) item->SetText(910138, 0);
    if (CommonControlItemUI* item = item_returnAll.get()) item->SetText(910139, 0);
}

// Once the lists are empty ItemAt finds nothing, so a later SetString touches no button until
// Fields has filled the handles again.
void RunnerControlUI::Clear() {
    item_advance.clear();
    item_return.clear();
    item_advanceAll = {};
    item_returnAll = {};
    UIBase::Clear();
}

void RunnerControlUI::OnAdvance2B() { Run(*this, BaseType::Base_2, true); }
void RunnerControlUI::OnAdvance3B() { Run(*this, BaseType::Base_3, true); }
void RunnerControlUI::OnAdvanceHB() { Run(*this, BaseType::Base_H, true); }
void RunnerControlUI::OnReturn1B() { Run(*this, BaseType::Base_1, false); }
void RunnerControlUI::OnReturn2B() { Run(*this, BaseType::Base_2, false); }
void RunnerControlUI::OnReturn3B() { Run(*this, BaseType::Base_3, false); }
void RunnerControlUI::OnAdvanceAll() { RunAll(*this, true); }
void RunnerControlUI::OnReturnAll() { RunAll(*this, false); }

bool RunnerControlUI::IsShown(GameStateType state) const {
    const GameManager* gm = MatchView::GameOf(*this);
    // A missing match leaves attack null too, and the tests below stop at the first that fails, so
    // neither pointer is followed when null. In Control with the user's side batting, automatic
    // running alone is enough to hide the panel.
    const Match::Team* attack = gm ? gm->attackTeam() : nullptr;
    return state == GameStateType::Control && gm && gm->isManualGame() && attack && attack->isMyTeam() &&
           !gm->isAutoRunning();
}
