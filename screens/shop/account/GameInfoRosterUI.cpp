/*
 * Collects the lineup of the shown account, sorts it by slot and deals it out to a fixed row of
 * cards. The sorted list is kept after Apply, because a copy request sends that list and not the
 * cards. Copying takes two steps: one click opens the roster choice, the next names the roster.
 */
#include "screens/shop/account/GameInfoRosterUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/AccountInfo.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "ui/UIUtil.h"

void GameInfoRosterUI::Awake() {
    RegisterMethod("OnClickActiveCopy", [this] { OnClickActiveCopy(); });
    // Registers OnClickCopy0 to OnClickCopy2. The number is captured by value, so each handler
    // keeps its own roster.
    for (int roster = 0; roster < 3; ++roster)
        RegisterMethod("OnClickCopy" + std::to_string(roster), [this, roster] { OnClickCopy(roster); });
}

void GameInfoRosterUI::Init() {
    UIBase::Init();
    lstLineup.clear();
    const std::pair<engine::Text*, int> texts[] = {
        {label_Pitcher.get(), 901008}, {label_Batter.get(), 901007},  {label_Backup.get(), 907020},
        {label_Roster.get(), 907035},  {label_Copy.get(), 911046},    {label_RosterA.get(), 907060},
        {label_RosterB.get(), 907061}, {label_RosterC.get(), 907062}, {label_CopyTo.get(), 911047}};
    for (auto [label, id] : texts) UIUtil::SetText(label, id);
}

void GameInfoRosterUI::Clear() {
    lstLineup.clear();
    onCopyRoster = nullptr;
    UIBase::Clear();
}

void GameInfoRosterUI::Apply(const AccountInfo& info) {
    const bool own = info.isMyInfo();
    lstLineup.clear();
    // Another user's players come with the record, while the own ones are read from the roster
    // manager by the main roster number. If that roster is not found, the list stays empty.
    if (!own) {
        lstLineup = info.lstLineup;
    } else if (Roster* roster = RosterManager::Inst().FindRoster(info.mainRosterNo)) {
        lstLineup = roster->GetLineupPlayers();
    }
    // Sorting first means that at() finds the lowest slot when several players share a position;
    // players with equal slots keep their order.
    std::stable_sort(lstLineup.begin(), lstLineup.end(),
                     [](const auto& l, const auto& r) { return l->slotIndex() < r->slotIndex(); });
    auto at = [&](PlayerPosition position) -> std::shared_ptr<PlayerBase> {
        auto found = std::find_if(lstLineup.begin(), lstLineup.end(),
                                  [&](const auto& p) { return p->position() == position; });
        return found == lstLineup.end() ? nullptr : *found;
    };
    // The order here is the order of cardItems: 0 to 2 are these three positions, and batting
    // slots 0 to 7 follow as cards 3 to 10. Batting slot 4, for example, lands on card 7.
    Lineup cards{at(PlayerPosition::ePP_P), at(PlayerPosition::ePP_SubP), at(PlayerPosition::ePP_SubB)};
    for (int slot = 0; slot < 8; ++slot) {
        auto found = std::find_if(lstLineup.begin(), lstLineup.end(),
                                  [&](const auto& p) { return !p->isPitcher() && p->slotIndex() == slot; });
        cards.push_back(found == lstLineup.end() ? nullptr : *found);
    }
    for (std::size_t i = 0; i < cardItems.size() && i < cards.size(); ++i)
        if (cardItems[i] && cards[i]) cardItems[i]->Apply(cards[i], own);
    UIUtil::SetActive(go_Copy.get(), !own);
    // Each Apply closes the roster choice, so it does not stay open from the account shown before.
    UIUtil::SetActive(go_CopyRoster.get(), false);
}

void GameInfoRosterUI::OnClickActiveCopy() {
    if (go_CopyRoster) go_CopyRoster->SetActive(!go_CopyRoster->activeSelf());
}

void GameInfoRosterUI::OnClickCopy(int rosterNo) {
    if (onCopyRoster) onCopyRoster(rosterNo, lstLineup);
}

void GameInfoRosterUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Pitcher", label_Pitcher);
    v.Ref("label_Backup", label_Backup);
    v.Ref("label_Batter", label_Batter);
    v.Ref("label_Roster", label_Roster);
    v.Ref("label_Copy", label_Copy);
    v.Ref("label_RosterA", label_RosterA);
    v.Ref("label_RosterB", label_RosterB);
    v.Ref("label_RosterC", label_RosterC);
    v.Ref("label_CopyTo", label_CopyTo);
    v.Ref("go_Copy", go_Copy);
    v.Ref("go_CopyRoster", go_CopyRoster);
    v.List("cardItems", cardItems,
           [](engine::FieldVisitor& f, engine::Handle<GameInfoCardItemUI>& item) { f.Ref("item", item); });
}
