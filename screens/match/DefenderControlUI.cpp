/*
 * Turns clicks on the fielding side's buttons into throw orders. Init binds each item's onClick to
 * a method that sends a base through Throw to the match's GameInterface. OnEnter first decides
 * whether the panel shows at all, then whether the relay button does. Labels, click bindings and
 * the relay lookup all rely on item_button following the order of defenderItem.
 */
#include "screens/match/DefenderControlUI.h"

#include <functional>

#include "engine/FieldVisitor.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/situation/BaseType.h"
#include "match/situation/GameInfo.h"
#include "screens/match/CommonControlItemUI.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

namespace {

void Throw(const engine::Component& panel, BaseType base) {
    GameManager* gm = MatchView::GameOf(panel);
    // Without a match or its interface the click has no effect.
    if (gm && gm->gameInterface) gm->gameInterface->OnThrow(base);
}

}  // namespace

void DefenderControlUI::Fields(engine::FieldVisitor& v) {
    v.List("item_button", item_button,
           [](engine::FieldVisitor& f, engine::Handle<CommonControlItemUI>& item) { f.Ref("item", item); });
}

void DefenderControlUI::Init() {
    UIBase::Init();
    SetStrings();
    // Listed in defenderItem order: home, first, second, third, relay. Slot i receives orders[i],
    // so the enum and this array must change together.
    const std::function<void()> orders[total] = {[this] { OnThrow_HB(); }, [this] { OnThrow_FB(); },
                                                 [this] { OnThrow_SB(); }, [this] { OnThrow_TB(); },
                                                 [this] { OnRelay(); }};
    // Both bounds matter: a shorter list binds what it has, and items past the fifth get no order.
    for (size_t i = 0; i < item_button.size() && i < total; ++i)
        if (CommonControlItemUI* item = item_button[i].get()) item->onClick = orders[i];
}

void DefenderControlUI::SetStrings() {
    // String ids run in slot order: home (0) gets 910133 and the relay (4) gets 910137.
    for (size_t i = 0; i < item_button.size() && i < total; ++i)
        if (CommonControlItemUI* item = item_button[i].get()) item->SetText(910133 + static_cast<int>(i), 0);
}

void DefenderControlUI::Clear() {
    item_button.clear();
    UIBase::Clear();
}

void DefenderControlUI::OnThrow_FB() { Throw(*this, BaseType::Base_1); }
void DefenderControlUI::OnThrow_SB() { Throw(*this, BaseType::Base_2); }
void DefenderControlUI::OnThrow_TB() { Throw(*this, BaseType::Base_3); }
void DefenderControlUI::OnThrow_HB() { Throw(*this, BaseType::Base_H); }
// Max takes the place of a base to carry the relay order through the same call.
void DefenderControlUI::OnRelay() { Throw(*this, BaseType::Max); }

bool DefenderControlUI::isSteal() const {
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* defense = gm ? gm->defenseTeam() : nullptr;
    return gm && gm->gameInfo && gm->gameInfo->isStealState() && defense && defense->isMyTeam();
}

bool DefenderControlUI::IsShown(GameStateType state) const {
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* defense = gm ? gm->defenseTeam() : nullptr;
    return state == GameStateType::Control && gm && gm->isManualGame() && defense && defense->isMyTeam() &&
           !gm->isAutoDefense();
}

void DefenderControlUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (!UIBase::isActive()) return;
    // A size above 4 means slot 4 exists. The state is set both ways on each shown entry, so a
    // button hidden for a steal returns on a later entry without one.
    if (item_button.size() > throwball) UIUtil::SetActive(item_button[throwball].get(), !isSteal());
}
