/*
 * Picks the defence's formation group and passes it to the simulation. The automatic choice scans
 * the rule table, testing each candidate row first against score, inning and count, then against
 * the bases, the runners and the hitter. The result is kept in the same field as an id set from
 * outside, so a positive pick for a side the computer doesn't run stays in force until Reset or a
 * new id.
 */
#include "match/flow/Shift.h"

#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "model/PlayerBase.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AutoDefenseFormationTBL.h"

namespace Match {

namespace {

namespace Sim = Zelt::Mechanism;
using P = E_PLAYER_POSITION;

// Both ends count: for 1 to 3, 3.0 passes and 3.5 does not.
bool Within(float value, int min, int max) {
    return value >= static_cast<float>(min) && value <= static_cast<float>(max);
}

// A missing player or attribute set reads as 0, so it passes only a range that includes 0.
float Stat(const Player* player, PlayerStat stat) {
    return player && player->playerAttribute ? player->playerAttribute->GetStat(stat) : 0.0f;
}

}  // namespace

void Shift::OnDefenseFormation() {
    const Team* defense = defenseTeam();
    // A computer defence chooses afresh at every call, whatever id is stored.
    if (shiftFormTID <= 0 || (defense && defense->isAI())) shiftFormTID = GetAutoShiftFormationTID();
    // The id is stored before the event is raised, so a handler that reads it gets the new one.
    if (Sim::InfoContainer* info = Sim::Instance::INFO_CONTAINER()) info->SetFormationID(shiftFormTID);
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::SetFormation, -1);
}

int Shift::GetAutoShiftFormationTID() const {
    const AutoFormationData* best = nullptr;
    // Rows may come in any order, and one with a higher TID than the best so far is not tested: if
    // 7, 3 and 5 all fit, 3 replaces 7 and 5 is skipped.
    for (const AutoFormationData& row : AutoDefenseFormationTBL::Inst().lstData)
        if ((!best || row.TID < best->TID) && CheckGameSituatution(row) && CheckRunnerSituation(row))
            best = &row;
    if (!best)
        return static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
    return best->formationGroupTID;
}

bool Shift::CheckGameSituatution(const AutoFormationData& row) const {
    const GameInfo& info = *gameInfo();
    const Team* home = gameMgr ? gameMgr->homeTeam.get() : nullptr;
    // With home 2 and away 5 this is -3 when home is the user's team, otherwise 3.
    const int diff =
        home && home->isMyTeam() ? info.homeScore() - info.awayScore() : info.awayScore() - info.homeScore();
    return Within(diff, row.scoreMin, row.scoreMax) && Within(info.inning(), row.inningMin, row.inningMax) &&
           Within(info.outCount, row.outCountMin, row.outCountMax) &&
           Within(info.strikeCount, row.strikeCountMin, row.strikeCountMax) &&
           Within(info.ballCount, row.ballCountMin, row.ballCountMax);
}

bool Shift::CheckRunnerSituation(const AutoFormationData& row) const {
    const Sim::RunnerAI* on1 = Sim::Instance::GetRunner(P::ePP_RUNNER_1B);
    const Sim::RunnerAI* on2 = Sim::Instance::GetRunner(P::ePP_RUNNER_2B);
    const Sim::RunnerAI* on3 = Sim::Instance::GetRunner(P::ePP_RUNNER_3B);
    const int flags[8] = {row.runnerEmpty, row.runner1B,   row.runner2B,   row.runner1B2B,
                          row.runner3B,    row.runner1B3B, row.runner2B3B, row.runnerFull};
    // First base adds 1, second 2, third 4, so runners on first and third give 5, runner1B3B. The
    // array must keep this order.
    if (flags[(on1 ? 1 : 0) | (on2 ? 2 : 0) | (on3 ? 4 : 0)] != 1) return false;
    const PlayerManager* players = gameMgr ? gameMgr->playerMgr.get() : nullptr;
    // The simulation says which bases are taken, while the stat comes from the match's player in
    // that role. An empty base's speed range is ignored.
    auto runnerSense = [&](P role) {
        return Stat(players ? players->GetRunner(role) : nullptr, PlayerStat::R_Sense);
    };
    if (on1 && !Within(runnerSense(P::ePP_RUNNER_1B), row.runner1BSpeedMin, row.runner1BSpeedMax))
        return false;
    if (on2 && !Within(runnerSense(P::ePP_RUNNER_2B), row.runner2BSpeedMin, row.runner2BSpeedMax))
        return false;
    if (on3 && !Within(runnerSense(P::ePP_RUNNER_3B), row.runner3BSpeedMin, row.runner3BSpeedMax))
        return false;
    const Player* hitter = batter();
    if (!Within(Stat(hitter, PlayerStat::R_Sense), row.hitterSpeedMin, row.hitterSpeedMax) ||
        !Within(Stat(hitter, PlayerStat::B_Power), row.hitterPowerMin, row.hitterPowerMax))
        return false;
    const bool left =
        hitter && hitter->playerBase && MatchUtility::IsLeftHand(false, hitter->playerBase->playerHand());
    // 0 takes either hand, 1 left, 2 not left, which includes an absent hitter; other values never
    // match.
    switch (row.HitType) {
        case 0:
            return true;
        case 1:
            return left;
        case 2:
            return !left;
        default:
            return false;
    }
}

}  // namespace Match
