/*
 * Watches the match state and keeps running totals for the box score: strikes and batters faced
 * for each pitcher, runners left on base for each side. Observe adds to them once on each entry
 * into a turn end, reading the game info and the simulation's runners as they stand at that
 * moment. Fill later copies the totals into a report and changes none of them.
 */
#include "match/flow/BoxScoreTally.h"

#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/MatchReport.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"

namespace Match {

namespace {

using P = E_PLAYER_POSITION;

// A pitch swung at, called a strike, fouled off or put in play.
bool IsStrike(HitResult result) {
    return result != HitResult::None && result != HitResult::Ball && result != HitResult::Balls &&
           result != HitResult::HitByPitch;
}

}  // namespace

int BoxScoreTally::RunnersLeft() {
    int left = 0;
    for (P role : {P::ePP_BATTER, P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B}) {
        const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(role);
        if (!runner || runner->isOut || runner->isScore) continue;
        if (role != P::ePP_BATTER || runner->targetBase >= Zelt::Mechanism::MBaseType::Base1) ++left;
    }
    return left;
}

bool BoxScoreTally::EndsHalf(const GameInfo& info) { return info.outCount >= 3 || info.IsGameEnd(); }

void BoxScoreTally::Observe(const GameManager& gm) {
    const GameStateType state = gm.GetGameState();
    // Only a change of state counts, so a turn end that lasts 30 frames still adds one pitch.
    if (state == lastState) return;
    lastState = state;
    if (state != GameStateType::TurnEnd || !gm.gameInfo || !gm.playerMgr) return;
    const GameInfo& info = *gm.gameInfo;
    if (const Player* pitcher = gm.playerMgr->pitcher()) {
        // The home side fields the top half.
        const PitcherKey key{info.inningType() == InningType::Top, pitcher->playerTID()};
        // The bool adds 1 or 0, and a key seen for the first time starts at 0, so a relief pitcher
        // needs no setting up.
        strikes[key] += IsStrike(info.hitResult());
        battersFaced[key] += info.IsNextBatter();
    }
    // The away side bats in the top half, so the runners stranded then are its own.
    if (EndsHalf(info)) (info.inningType() == InningType::Top ? awayLOB : homeLOB) += RunnersLeft();
}

void BoxScoreTally::Fill(MatchReport& report) const {
    report.away.LOB = awayLOB;
    report.home.LOB = homeLOB;
    for (MatchReport::Side* side : {&report.away, &report.home}) {
        for (MatchReport::Pitcher& p : side->pitchers) {
            const PitcherKey key{side == &report.home, p.playerTID};
            // A pitcher with no counted turn end has no entry, and gets 0 without one being
            // inserted.
            const auto faced = battersFaced.find(key);
            const auto struck = strikes.find(key);
            p.BF = faced == battersFaced.end() ? 0 : faced->second;
            p.strikes = struck == strikes.end() ? 0 : struck->second;
        }
    }
}

}  // namespace Match
