/*
 * Carries out substitutions on a team and keeps the simulation's base runners in step with them.
 * ChangePlayer asks the team for each exchange, hands a replaced runner's base to SynchRunner,
 * then puts the side's change list in order. The lists themselves are filled through AddData and
 * stay until Clear. Runners are compared by card id, where 0 stands for an empty base.
 */
#include "match/flow/Change.h"

#include <algorithm>

#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"

namespace Match {
namespace {

using P = E_PLAYER_POSITION;
namespace Sim = Zelt::Mechanism;

constexpr P kRunnerSlots[] = {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B};

// The player id of the simulation's runner of the slot; 0 without one.
int RunnerID(P slot) {
    const Sim::Actor* actor = Sim::Instance::GetActor(slot);
    return actor ? actor->cardTID : 0;
}

// The range test relies on the three runner roles standing next to each other in the enum.
bool IsRunnerSlot(P slot) { return slot >= P::ePP_RUNNER_1B && slot <= P::ePP_RUNNER_3B; }

}  // namespace

void Change::AddData(const Team* team, const ChangeInfo& info) {
    // Tested first because attackTeam() can be null as well, and a null team would then compare
    // equal to it and land in the offence list.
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

bool Change::ChangePlayer(Team* team, const std::vector<ChangeData>& changeList,
                          const std::vector<int>& runnerIDs) {
    if (!team) return false;
    const Team* attack = attackTeam();
    const bool attackingSide = attack && team->fieldType() == attack->fieldType();
    bool all = true;
    for (const ChangeData& change : changeList) {
        const bool done = team->ChangePlayer(change.outCardTID, change.inCardTID);
        // The exchange has already been tried when the result is folded in, so a refusal does not
        // stop the later ones: refused then accepted answers false with the second applied.
        all = done && all;
        if (!done || !attackingSide) continue;
        // Index i of runnerIDs belongs to slot i: with ids 0, 55, 0, sending 55 out for 60 puts 60
        // on second.
        for (size_t i = 0; i < runnerIDs.size() && i < std::size(kRunnerSlots); ++i) {
            if (runnerIDs[i] != change.outCardTID) continue;
            SynchRunner(kRunnerSlots[i], change.inCardTID);
            break;
        }
    }
    SortSide(team);
    return all;
}

bool Change::PracticeChangePlayer(Team* team, int outCardTID, std::shared_ptr<PlayerBase> inCard) {
    if (!team || !team->PracticeChangePlayer(outCardTID, std::move(inCard))) return false;
    SortSide(team);
    return true;
}

std::array<int, 3> Change::RunnerIDs() {
    return {RunnerID(P::ePP_RUNNER_1B), RunnerID(P::ePP_RUNNER_2B), RunnerID(P::ePP_RUNNER_3B)};
}

void Change::SynchRunner(E_PLAYER_POSITION eRunner, int runnerId) {
    if (!IsRunnerSlot(eRunner)) return;
    const bool present = Sim::Instance::GetActor(eRunner) != nullptr;
    if (present && RunnerID(eRunner) == runnerId) return;
    // The old runner goes before the new one is created, so the slot holds one runner at a time;
    // id 0 just empties it.
    if (present) Sim::Instance::DestroyRunner(eRunner);
    if (runnerId != 0 && gameMgr && gameMgr->playerMgr) gameMgr->playerMgr->CreateRunner(eRunner, runnerId);
}

void Change::SynchRunner(int runnerID1, int runnerID2, int runnerID3) {
    const int ids[] = {runnerID1, runnerID2, runnerID3};
    bool differs = false;
    for (size_t i = 0; i < std::size(kRunnerSlots); ++i)
        differs = differs || RunnerID(kRunnerSlots[i]) != ids[i];
    if (!differs) return;
    // Clearing comes before any placing, so a player who moved from first to second is not on both
    // bases at once.
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::ClearRunner, -1);
    if (!gameMgr || !gameMgr->playerMgr) return;
    for (size_t i = 0; i < std::size(kRunnerSlots); ++i)
        if (ids[i] != 0) gameMgr->playerMgr->CreateRunner(kRunnerSlots[i], ids[i]);
}

void Change::SortDefense(std::vector<ChangeInfo>& list) {
    // A stable partition keeps the order of entry inside each group, which an ordinary partition
    // would not.
    std::stable_partition(list.begin(), list.end(), [](const ChangeInfo& info) {
        return (info.inPlayer && info.inPlayer->actorPosition() == P::ePP_P) ||
               info.changeType == ChangeInfo::ChangeType::PlayerChange;
    });
}

void Change::SortOffense(std::vector<ChangeInfo>& list) {
    std::stable_partition(list.begin(), list.end(), [](const ChangeInfo& info) {
        return info.inPlayer && info.inPlayer->actorPosition() == P::ePP_BATTER;
    });
}

void Change::SortSide(const Team* team) {
    if (team == attackTeam())
        SortOffense(offenseTeamChangeList);
    else
        SortDefense(defenseTeamChangeList);
}

}  // namespace Match
