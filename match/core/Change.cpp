/*
 * Files substitution records by side for later use and passes the substitutions themselves on to
 * the team, which decides whether to accept them.
 */
#include "match/core/Change.h"

#include "match/characters/Team.h"
#include "model/PlayerBase.h"

namespace Match {

void Change::AddData(const Team* team, const ChangeInfo& info) {
    if (!team) return;
    (team == attackTeam() ? offenseTeamChangeList : defenseTeamChangeList).push_back(info);
}

void Change::SetChangePlayerRole(bool attack, E_PLAYER_POSITION position) {
    (attack ? offenseTeamChangeRole : defenseTeamChangeRole) = position;
}

void Change::Clear() {
    offenseTeamChangeList.clear();
    defenseTeamChangeList.clear();
    offenseTeamChangeRole = defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
}

bool Change::ChangePlayer(Team* team, const std::vector<ChangeData>& changeList) {
    if (!team) return false;
    bool all = true;
    // The call stands left of && so that it runs even after a refusal. With the operands swapped,
    // one refused change would skip the rest. Changes already accepted are not undone.
    for (const ChangeData& change : changeList)
        all = team->ChangePlayer(change.outCardTID, change.inCardTID) && all;
    return all;
}

bool Change::PracticeChangePlayer(Team* team, int outCardTID, std::shared_ptr<PlayerBase> inCard) {
    return team && team->PracticeChangePlayer(outCardTID, std::move(inCard));
}

}  // namespace Match
