/*
 * Works out which players the screen shows by asking the shared card and roster managers at each
 * call, so a list reflects the model as it stands then. Only the selection and the roster number
 * are kept here. GetPlayerList sorts a copy of the lineup, and FindFirstPlayer searches that
 * sorted copy.
 */
#include "screens/management/RosterSetInfo.h"

#include <algorithm>

#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"

namespace {

// A card without player data counts as 0, which places it after types of higher value.
int PositionTypeValue(const PlayerBase& p) {
    return p.playerData ? static_cast<int>(p.playerData->positionType) : 0;
}

}  // namespace

RosterSetInfo::RosterSetInfo()
    : selectPB(CardManager::Inst().Find(UserInfo::Inst().mainPlayerID)),
      rosterNo(RosterManager::Inst().rosterNo()) {}

void RosterSetInfo::SetRosterNo(int n) {
    // The model takes the number as one byte while the full int is kept here, so n must lie in 0
    // to 255 for the two to agree.
    rosterMgr().rosterNo(static_cast<std::uint8_t>(n));
    rosterNo = n;
}

RosterManager& RosterSetInfo::rosterMgr() const { return RosterManager::Inst(); }

CardManager& RosterSetInfo::cardMgr() const { return CardManager::Inst(); }

RosterSetInfo::Cards RosterSetInfo::GetPlayerList() const {
    // The roster leaves empty slots out, so the sort never meets an empty entry.
    Cards players = rosterMgr().GetLineupPlayer(rosterNo);
    std::sort(players.begin(), players.end(),
              [](const auto& l, const auto& r) { return GetPositionTypeCompare(*l, *r); });
    return players;
}

std::shared_ptr<PlayerBase> RosterSetInfo::FindFirstPlayer() const {
    const Cards players = GetPlayerList();
    for (const std::shared_ptr<PlayerBase>& card : players)
        if (card->playerData && card->playerData->positionType == PositionType::Batter &&
            card->slotIndex() == 0)
            return card;
    return players.empty() ? nullptr : players.front();
}

RosterSetInfo::Cards RosterSetInfo::GetAllPlayer() const {
    Cards cards = cardMgr().GetHavePlayers();
    std::erase_if(cards, [](const auto& c) { return !c->isOpen(); });
    return cards;
}

// The signs give a descending order: (3, 1) returns -1, so 3 comes first.
int RosterSetInfo::CompareByRosType(int left, int right) { return left > right ? -1 : left < right ? 1 : 0; }

bool RosterSetInfo::GetPositionTypeCompare(const PlayerBase& left, const PlayerBase& right) {
    const int lt = PositionTypeValue(left), rt = PositionTypeValue(right);
    // The greater type value goes first. Within one type the slots ascend, so 4, 0, 2 come out as
    // 0, 2, 4. Equal type and slot compare false both ways, as std::sort requires.
    if (lt != rt) return lt > rt;
    return left.slotIndex() < right.slotIndex();
}
