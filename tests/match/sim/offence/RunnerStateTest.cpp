/*
 * Follows batters and runners through their states, from waiting and leading to running, turning
 * back, tagging up and reaching, and checks the bases, forces, scores and outs that result. A
 * typical test adds runners to the fixture's batter, starts a pitch, sets the facts of the play,
 * gives base orders and then advances simulated time for a fixed span or until a runner arrives.
 * The facts come before the orders and outs that depend on them. Besides the runners' own fields,
 * tests read the fixture's lists of announced run changes and base reaches.
 */
#include <gtest/gtest.h>

#include "OffenceFixture.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/HitResult.h"

namespace {

using namespace offencetest;
using B = MBaseType;
using S = runnerState;
using D = runDirection;

class RunnerStates : public OffenceTest {
  protected:
    void SetUp() override {
        OffenceTest::SetUp();
        // Fixed for the double-play test, whose batter must still be farther from first than this
        // one second into his run.
        SetMotion(RunnerMotionConstType::Base1OutForceMotionDist, 4);
        batter = Add(P::ePP_BATTER);
    }
    RunnerAI* batter = nullptr;
};

TEST_F(RunnerStates, RunnerLeadsAfterFiveSecondsAndTheBatterNever) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    EXPECT_EQ(first->currState, S::wait);
    EXPECT_EQ(first->runState, D::OnBase1B);
    // 4.9 s and then 0.2 s more fall on either side of the five-second limit.
    Run(4.9f);
    EXPECT_EQ(first->currState, S::wait);
    Run(0.2f);
    EXPECT_EQ(first->currState, S::lead);
    // The lead starts with what the wait overran.
    EXPECT_NEAR(Offense().curTime - first->stateTime, Offense().curTime - 5, 1e-4f);
    EXPECT_EQ(batter->currState, S::wait);
}

TEST_F(RunnerStates, PitchBeforeTheLeadPutsHimOnHisLeadPoint) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    first->leadEndPosition = 3.5f;
    // One second is well short of the five he waits, so he is still on the base when the lead is
    // ordered.
    Run(1);
    first->SetRunnerState(S::lead, 0, false);
    const engine::Vector3 lead = RunnerAI::GetLeadPathPos(B::Base1, 3.5f);
    EXPECT_NEAR(engine::Vector3::Distance(first->GetPosition(), lead), 0, 1e-3f);
}

TEST_F(RunnerStates, WalkForcedRunnersArriveButTheRulebookPlacesThem) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    EXPECT_TRUE(batter->isForce);
    EXPECT_TRUE(first->isForce);
    // With this result a run is only motion: both men get to the reach state, but currentBase
    // keeps its value from before the pitch and no reach is reported.
    Info().SetHitResult(HitResult::Balls);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    EXPECT_EQ(batter->runState, D::RunTo1B);
    EXPECT_EQ(first->runState, D::RunTo2B);
    // The lookup goes by where a runner is heading, since he has not touched second yet.
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base2), P::ePP_RUNNER_1B);
    RunUntilReach(first);
    RunUntilReach(batter);
    EXPECT_EQ(first->currState, S::reach);
    EXPECT_EQ(first->currentBase, B::Base1);
    EXPECT_EQ(batter->currentBase, B::None);
    EXPECT_TRUE(reaches.empty());
    // Runs started on the pitch itself are not announced.
    EXPECT_TRUE(changes.empty());
}

TEST_F(RunnerStates, SingleTakesTheRunnerFromFirstToThird) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetHit(true);
    Offense().OnHitRunnerState(false);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    Run(0.5f);
    // He is already on his way to second, so the new order waits in reserveBase and becomes the
    // target only when he touches second.
    Offense().SetBaseRun(first, B::Base3, runner_reach::none);
    EXPECT_EQ(first->targetBase, B::Base2);
    EXPECT_EQ(first->reserveBase, B::Base3);
    RunUntilOn(first, B::Base2);
    // He touches second and runs on without stopping.
    EXPECT_EQ(first->currState, S::run);
    EXPECT_EQ(first->currentBase, B::Base2);
    EXPECT_EQ(first->targetBase, B::Base3);
    EXPECT_EQ(first->runState, D::RunTo3B);
    // The orders given at the moment of the hit are not announced, so the single entry is the
    // later one to third.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].runnerRole, P::ePP_RUNNER_1B);
    EXPECT_EQ(changes[0].targetBase, B::Base3);
    EXPECT_GT(changes[0].endTime, changes[0].eventTime);
    RunUntilReach(first);
    EXPECT_EQ(first->currentBase, B::Base3);
    EXPECT_EQ(first->runState, D::OnBase3B);
    RunUntilReach(batter);
    EXPECT_EQ(batter->currentBase, B::Base1);
    EXPECT_EQ(batter->runState, D::OnBase1B);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base1), P::ePP_BATTER);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base3), P::ePP_RUNNER_1B);
    // Second counts as well as third, though he did not stop there.
    EXPECT_EQ(BaseReaches(P::ePP_RUNNER_1B), 2);
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
}

TEST_F(RunnerStates, DoubleScoresTheRunnerFromThirdOnceTheBatterIsSafeAtFirst) {
    RunnerAI* third = Add(P::ePP_RUNNER_3B);
    NewPitch();
    Info().SetHit(true);
    Info().SetHitResult(HitResult::GroundBall);
    Offense().OnHitRunnerState(false);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    Offense().SetBaseRun(third, B::BaseH, runner_reach::none);
    Run(0.5f);
    // Given while he is still short of first, so he passes that base without stopping.
    Offense().SetBaseRun(batter, B::Base2, runner_reach::none);
    RunUntilReach(third);
    EXPECT_EQ(third->currentBase, B::BaseH);
    EXPECT_EQ(third->runState, D::OnBaseH);
    // He has crossed the plate, but the batter could still be put out before first, so the run is
    // held for judgement and not yet counted.
    EXPECT_FALSE(third->isScore);
    EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3), P::ePP_RUNNER_3B);
    // The batter touching first settles it: the held runner is released and his run counts.
    RunUntilOn(batter, B::Base1);
    EXPECT_TRUE(third->isScore);
    EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3), P::ePP_NONE);
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::score), 1);
    EXPECT_EQ(batter->currState, S::run);
    RunUntilReach(batter);
    EXPECT_EQ(batter->currentBase, B::Base2);
}

TEST_F(RunnerStates, ForceAtSecondThenDoublePlay) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetHit(true);
    Info().SetHitResult(HitResult::GroundBall);
    Offense().OnHitRunnerState(false);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    Run(1);
    EXPECT_TRUE(first->isForce);
    Offense().OnOut(first);
    EXPECT_TRUE(first->isOut);
    // The out at second leaves the batter's own force in place, so he can still be the second out.
    EXPECT_TRUE(batter->isForce);
    EXPECT_FALSE(AIFunc::IsDoublePlay());
    // The test raises the out count itself between the two outs.
    Info().SetOutCount(1);
    // Taken before the out, so any step he made after it would show in the comparison a second
    // later.
    const engine::Vector3 stopped = batter->GetPosition();
    Offense().OnOut(batter);
    EXPECT_TRUE(AIFunc::IsDoublePlay());
    // Too far from first to play his reach there: he stops at once.
    EXPECT_TRUE(batter->runnerMove->moveEnd);
    Run(1);
    EXPECT_EQ(batter->GetPosition(), stopped);
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::dead), 2);
}

TEST_F(RunnerStates, ForceThirdOutCancelsTheRunsOfThePlay) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    RunnerAI* third = Add(P::ePP_RUNNER_3B);
    NewPitch();
    // Two are already out, so the out below is the third.
    Info().SetOutCount(2);
    Offense().OnHitRunnerState(false);
    // The run is set by hand, without a trip home, to show that the forced out alone takes it away
    // again.
    third->SetScore(true);
    Offense().OnOut(first);
    EXPECT_FALSE(third->isScore);
}

TEST_F(RunnerStates, StrikeOutLeavesTheBatterAlone) {
    NewPitch();
    Info().SetHitResult(HitResult::StrikeOut);
    Offense().OnOut(batter);
    EXPECT_TRUE(batter->isOut);
    // Unlike the batter put out on his run, who stops, he goes on being updated after a strikeout.
    EXPECT_TRUE(batter->isUpdateState);
}

TEST_F(RunnerStates, TagUpOnAFlyThenScore) {
    RunnerAI* third = Add(P::ePP_RUNNER_3B);
    NewPitch();
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::HardOutfieldFly);
    Info().SetHitResult(HitResult::SacrificeFly);
    // Starts him off the bag on his lead path, so that the tag-up has some way to walk back.
    third->model()->SetPosition(RunnerAI::GetLeadPathPos(B::Base3, 3), true);
    Offense().OnHitRunnerState(false);
    third->SetRunnerState(S::tagup, 0, false);
    EXPECT_FLOAT_EQ(third->GetStateEndTime(Offense().curTime), third->stateTime + 1);
    // The tag-up lasts one second, so 1.1 s just outlasts it.
    Run(1.1f);
    EXPECT_TRUE(third->runnerMove->moveEnd);
    EXPECT_TRUE(third->motion->onEndMotion);
    EXPECT_LE(third->CalcDistance_Runner2Base(B::Base3), 2.0f);
    Offense().OnOut(batter);
    Offense().SetBaseRun(third, B::BaseH, runner_reach::none);
    // A run from the tag-up is announced.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].targetBase, B::BaseH);
    RunUntilReach(third);
    EXPECT_TRUE(third->isScore);
    // Only home is counted: going back to third for the tag-up is not a reach.
    EXPECT_EQ(BaseReaches(P::ePP_RUNNER_3B), 1);
}

// A runner on his way back to a base already stands on it by his run direction: his leg keeps the
// play open until he is there.
TEST_F(RunnerStates, RunnersOnTheirWayBackKeepThePlayOpen) {
    {
        SCOPED_TRACE("tag-up walk");
        RunnerAI* third = Add(P::ePP_RUNNER_3B);
        NewPitch();
        Info().SetHitResult(HitResult::FlyOut);
        Offense().SetBaseRun(third, B::BaseH, runner_reach::none);
        // Takes him off third first, so that the walk back is still going on 0.2 s later.
        Run(0.8f);
        third->SetRunnerState(S::tagup, 0, false);
        EXPECT_EQ(third->runState, D::OnBase3B);
        Run(0.2f);
        EXPECT_FALSE(AIFunc::IsRunnerTurnEnd());
        // With the 0.2 s before it this makes 1.2 s, past the one second a tag-up takes.
        Run(1);
        EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
    }
    {
        SCOPED_TRACE("sent back from home plate");
        RunnerAI* third = Add(P::ePP_RUNNER_3B);
        NewPitch();
        Info().SetHitResult(HitResult::FlyOut);
        Offense().SetBaseRun(third, B::BaseH, runner_reach::none);
        RunUntilReach(third);
        ASSERT_EQ(third->runState, D::OnBaseH);
        EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
        // Third is the base he started from, so the order back from home is accepted.
        Offense().SetBaseRun(third, B::Base3, runner_reach::none);
        Run(0.5f);
        ASSERT_EQ(third->currState, S::run);
        EXPECT_FALSE(AIFunc::IsRunnerTurnEnd());
        RunUntilReach(third);
        EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
    }
}

TEST_F(RunnerStates, CaughtFlyTurnsTheRunnerBackAndHeIsDoubledOff) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetHitResult(HitResult::FlyOut);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    // Long enough to bring him more than 5 from first, too far to be back before the out below.
    Run(1.5f);
    const float away = first->CalcDistance_Runner2Base(B::Base1);
    EXPECT_GT(away, 5);
    Offense().SetBaseRun(first, B::Base1, runner_reach::none);
    EXPECT_EQ(first->currState, S::turn);
    EXPECT_EQ(first->runState, D::Return1B);
    EXPECT_FALSE(first->isAdvance);
    ASSERT_EQ(changes.size(), 1u);
    // Half a second covers the turn, after which he is in the ordinary run state but heading back.
    Run(0.5f);
    EXPECT_EQ(first->currState, S::run);
    EXPECT_LT(first->CalcDistance_Runner2Base(B::Base1), away);
    Info().SetOutCount(1);
    Offense().OnOut(first);
    EXPECT_TRUE(first->isOut);
    EXPECT_TRUE(AIFunc::IsRunnerOut(P::ePP_RUNNER_1B));
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::alive), 0);
}

TEST_F(RunnerStates, ReturnedRunnerStandsOnHisBaseAgain) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetHitResult(HitResult::FlyOut);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    Run(1);
    Offense().SetBaseRun(first, B::Base1, runner_reach::none);
    // Here he is left to finish the way back, and first must be his again just as before the
    // pitch.
    RunUntilReach(first);
    EXPECT_EQ(first->currentBase, B::Base1);
    EXPECT_EQ(first->runState, D::OnBase1B);
    EXPECT_LT(first->CalcDistance_Runner2Base(B::Base1), 0.5f);
}

TEST_F(RunnerStates, OrdersBehindTheStartBaseOrToTheSameBaseAreIgnored) {
    RunnerAI* second = Add(P::ePP_RUNNER_2B);
    NewPitch();
    // First lies behind the base he started from, so he keeps waiting.
    Offense().SetBaseRun(second, B::Base1, runner_reach::none);
    EXPECT_EQ(second->currState, S::wait);
    Offense().SetBaseRun(second, B::Base3, runner_reach::none);
    const float started = second->stateTime;
    Run(0.5f);
    Offense().SetBaseRun(second, B::Base3, runner_reach::none);
    // A repeated order that was accepted would start the leg afresh and move stateTime.
    EXPECT_EQ(second->stateTime, started);
}

TEST_F(RunnerStates, TargetBaseOfAStandingRunnerNeverFallsBehindHisStart) {
    RunnerAI* second = Add(P::ePP_RUNNER_2B);
    NewPitch();
    // With false the target is held at his start base, second; with true the limit is lifted and
    // first is accepted.
    second->SetTargetBase(B::Base1, false);
    EXPECT_EQ(second->targetBase, B::Base2);
    second->SetTargetBase(B::Base1, true);
    EXPECT_EQ(second->targetBase, B::Base1);
}

TEST_F(RunnerStates, CatchUpFactorFinishesAMoveEarlyThenReturnsToOne) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    first->SetRunnerState(S::hold, 0, false);
    const float reach = first->runnerMove->GetReachTime();
    // Cleared by hand so that the catch-up factor takes effect.
    first->isSync = false;
    first->SetMultiSync(1.5f, Offense().curTime + 10);
    // At 1.5 times the speed a move of 3 s is over in 2 s; the extra 0.05 s is margin. The
    // factor's end time lies 10 s ahead, so it does not run out on the way.
    Run(reach / 1.5f + 0.05f);
    EXPECT_EQ(first->currState, S::reach);
    // An end time of now lets the factor expire, and the next 0.1 s must bring back normal speed.
    first->SetMultiSync(1.5f, Offense().curTime);
    Run(0.1f);
    EXPECT_TRUE(first->isSync);
    EXPECT_EQ(first->syncSpeed, 1);
}

TEST_F(RunnerStates, ResetWithoutTurnEndEmptiesTheSlots) {
    Add(P::ePP_RUNNER_1B);
    Offense().Reset(true);
    EXPECT_NE(Offense().GetRunner(P::ePP_RUNNER_1B), nullptr);
    Offense().Reset(false);
    EXPECT_EQ(Offense().GetRunner(P::ePP_RUNNER_1B), nullptr);
    EXPECT_EQ(Offense().GetRunner(P::ePP_BATTER), nullptr);
    // The record of who holds which base outlives the reset that empties the runner slots.
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base1), P::ePP_RUNNER_1B);
}

TEST_F(RunnerStates, RewindReplaysTheRecordedLeg) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetHit(true);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::InfieldGroundHit);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    Run(0.8f);
    // The hit is dated to now, 0.8 s into the run, before the record is made, so the replay has
    // this moment to start from.
    Info().SetHitTime(Offense().curTime);
    Offense().RunnerRecord();
    const engine::Vector3 atHit = first->GetPosition();
    Run(1);
    Offense().OnRewind();
    Run(1);
    const engine::Vector3 replayed = first->GetPosition();
    // Set back only after the replayed position has been read.
    Offense().curTime = Info().hitTime;
    // A rewind that left him standing at the hit point would give a distance near 0.
    EXPECT_GT(engine::Vector3::Distance(replayed, atHit), 3);
    EXPECT_EQ(first->currState, S::run);
}

// With no run-path rows a run that would take the curve after its start runs on straight, and
// still arrives.
TEST_F(RunnerStates, WithoutRunPathsTheCurveRunsStraight) {
    NewPitch();
    Info().SetHit(true);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Short);
    Offense().OnHitRunnerState(false);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    // The returned time is bounded as well as the arrival, so a run that only crept to first would
    // fail.
    const float t = RunUntilReach(batter);
    EXPECT_EQ(batter->currState, S::reach);
    EXPECT_EQ(batter->currentBase, B::Base1);
    EXPECT_LT(t, 6.0f);
}

}  // namespace
