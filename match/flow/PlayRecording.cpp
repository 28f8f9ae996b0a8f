#include "match/flow/PlayRecording.h"

#include <vector>

#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/MatchProtocol.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"

namespace Match {

namespace {

using P = E_PLAYER_POSITION;
using ST = GameSituationType;
using Zelt::Mechanism::MBaseType;
using Zelt::Mechanism::RunnerAI;

// What the runners on base did on the play.
struct RunnerFacts {
    int runs = 0;
    int runnersOut = 0;
    int forcedOuts = 0;
    bool runnerMoved = false;
    bool forcedOut = false;
    // The runners put out whose out no entry of the play log names yet, the forced ones first.
    std::vector<Player*> outsToLog;
};

bool StealOn(const GameInfo& info, P slot) {
    if (slot == P::ePP_RUNNER_1B) return info.steal1Bto2B();
    if (slot == P::ePP_RUNNER_2B) return info.steal2Bto3B();
    return info.steal3BtoHB();
}

bool IsWalk(HitResult result) { return result == HitResult::Balls || result == HitResult::HitByPitch; }

// True when the steal's entry names the runner's out. A runner who went back safely is caught
// stealing too, unless the inning is already over.
bool RecordSteal(const GameInfo& info, Player* player, const RunnerAI& runner, bool advanced) {
    if (advanced) {
        GameRecorder::OnStolenBase(player, true);
        GameRecorder::OnSituation(ST::SB, player, 0);
        return false;
    }
    GameRecorder::OnStolenBase(player, false);
    if (info.outCount >= 3 && !runner.isOut) return false;
    GameRecorder::OnSituation(ST::CS, player, 0);
    return runner.isOut;
}

RunnerFacts RecordRunners(GameManager& gm, Player* pitcher) {
    const GameInfo& info = *gm.gameInfo;
    RunnerFacts facts;
    facts.runs = Zelt::Mechanism::AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::score);
    const bool hit = info.isHit();
    std::vector<Player*> unforcedOuts;
    for (P slot : {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B}) {
        Player* player = gm.playerMgr->GetRunner(slot);
        const RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(slot);
        if (!player || !runner) continue;
        const bool advanced = runner->startBase() < runner->currentBase;
        facts.runnerMoved = facts.runnerMoved || advanced;
        bool logged = false;
        if (!hit && !(IsWalk(info.hitResult()) && runner->isForce) && StealOn(info, slot))
            logged = RecordSteal(info, player, *runner, advanced);
        if (runner->isOut) {
            GameRecorder::OnRunnerOut(pitcher);
            ++facts.runnersOut;
            facts.forcedOut = facts.forcedOut || runner->isForce;
            facts.forcedOuts += runner->isForce;
            if (!logged) (runner->isForce ? facts.outsToLog : unforcedOuts).push_back(player);
        } else if (runner->isScore) {
            GameRecorder::OnRunsSocred(player);
        }
    }
    facts.outsToLog.insert(facts.outsToLog.end(), unforcedOuts.begin(), unforcedOuts.end());
    return facts;
}

void RecordHitByBase(Player* batter, MBaseType base, int runs) {
    switch (base) {
        case MBaseType::Base1:
            GameRecorder::OnSingleHit(batter);
            GameRecorder::OnSituation(ST::HIT, batter, runs);
            break;
        case MBaseType::Base2:
            GameRecorder::OnDoubleHit(batter);
            GameRecorder::OnSituation(ST::HIT_2B, batter, runs);
            break;
        case MBaseType::Base3:
            GameRecorder::OnTripleHit(batter);
            GameRecorder::OnSituation(ST::HIT_3B, batter, runs);
            break;
        case MBaseType::BaseH:
            GameRecorder::OnHomeRun(batter);
            GameRecorder::OnSituation(ST::HR, batter, runs);
            break;
        default:
            break;
    }
}

// The batter-runner's base: in net play the one the fielding side last reported him on, which both
// clients have; this client's own runner may stand elsewhere for a while, replaying the other's.
MBaseType BatterBase(const GameManager& gm, const RunnerAI& runner) {
    if (gm.matchProtocol && gm.matchProtocol->batterReach) return *gm.matchProtocol->batterReach;
    return runner.currentBase;
}

// Both answer how many of the runners' outs the batter's entry names.
int RecordBatterOut(Player* batter, Player* pitcher, const RunnerAI& runner, MBaseType base, HitResult result,
                    const RunnerFacts& facts) {
    if (result == HitResult::StrikeOut || result == HitResult::BuntOut) {
        GameRecorder::OnStrikeOut(batter);
        GameRecorder::OnSituation(ST::SO, batter, 0);
        return 0;
    }
    const bool sacrifice = facts.runnerMoved && !facts.forcedOut;
    if (sacrifice && facts.runs > 0 && (result == HitResult::FlyOut || result == HitResult::SacrificeFly)) {
        GameRecorder::OnSacrificeHit(batter);
        GameRecorder::OnSituation(ST::SF, batter, facts.runs);
        return 0;
    }
    if (sacrifice && result == HitResult::SacrificeBunt) {
        GameRecorder::OnSacrificeHit(batter);
        GameRecorder::OnSituation(ST::SAC, batter, facts.runs);
        return 0;
    }
    if (result == HitResult::FlyOut || result == HitResult::SacrificeFly) {
        GameRecorder::OnHitOut(batter);
        GameRecorder::OnSituation(ST::AO, batter, 0);
        return 0;
    }
    if (runner.isForce || base < MBaseType::Base1 || base > MBaseType::Base3) {
        GameRecorder::OnHitOut(batter);
        // A double play is grounded into only with a runner forced out; its entry names every
        // runner's out.
        if (facts.forcedOuts == 0) {
            GameRecorder::OnSituation(ST::GO, batter, facts.runs);
            return 0;
        }
        GameRecorder::OnSituation(facts.runnersOut == 1 ? ST::GDP : ST::TP, batter, 0);
        return facts.runnersOut;
    }
    // Out on the bases after his hit.
    RecordHitByBase(batter, base, facts.runs);
    GameRecorder::OnRunnerOut(pitcher);
    GameRecorder::OnSituation(ST::OOB, batter, facts.runs);
    return 0;
}

int RecordBatterSafe(Player* batter, const RunnerAI& runner, MBaseType base, HitResult result,
                     const RunnerFacts& facts) {
    int covered = 0;
    if (result == HitResult::Homerun) {
        GameRecorder::OnHomeRun(batter);
        GameRecorder::OnSituation(ST::HR, batter, facts.runs);
    } else if (result == HitResult::Balls) {
        GameRecorder::OnBaseOnBalls(batter);
        GameRecorder::OnSituation(ST::BB, batter, facts.runs);
    } else if (result == HitResult::HitByPitch) {
        // The line has no count of its own for a hit batsman: he is on base, without an at-bat.
        GameRecorder::OnBaseOnBalls(batter);
        GameRecorder::OnSituation(ST::HBP, batter, facts.runs);
    } else if (result == HitResult::GroundDouble) {
        GameRecorder::OnDoubleHit(batter);
        GameRecorder::OnSituation(ST::HIT_2B, batter, facts.runs);
    } else if (base < MBaseType::Base1 || base > MBaseType::BaseH) {
        return 0;  // the plate appearance goes on
    } else if (facts.forcedOut) {
        GameRecorder::OnAtBat(batter);
        GameRecorder::OnSituation(ST::GO, batter, facts.runs);
        covered = 1;
    } else {
        RecordHitByBase(batter, base, facts.runs);
    }
    if (runner.isScore) GameRecorder::OnRunsSocred(batter);
    return covered;
}

}  // namespace

void PlayRecording::OnRecording(GameManager& gm) {
    if (!gm.gameInfo || !gm.playerMgr) return;
    const GameInfo& info = *gm.gameInfo;
    Player* pitcher = gm.playerMgr->pitcher();
    Player* batter = gm.playerMgr->batter();
    const PitchingPredictionData* prediction = info.predictionData();
    GameRecorder::OnPitching(pitcher, info.pitchInfo.pitchRelease, info.pitchInfo.carelessPitch,
                             prediction && !prediction->isStrike);
    if (info.isHit()) GameRecorder::OnPredict(pitcher, batter, info.goodEye());
    const RunnerFacts facts = RecordRunners(gm, pitcher);
    const RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(P::ePP_BATTER);
    if (!runner) return;
    const MBaseType base = BatterBase(gm, *runner);
    const int covered = runner->isOut
                            ? RecordBatterOut(batter, pitcher, *runner, base, info.hitResult(), facts)
                            : RecordBatterSafe(batter, *runner, base, info.hitResult(), facts);
    // Every other runner's out has an entry of its own, so that the log names every out.
    for (size_t i = static_cast<size_t>(covered); i < facts.outsToLog.size(); ++i)
        GameRecorder::OnSituation(ST::OOB, facts.outsToLog[i], 0);
}

}  // namespace Match
