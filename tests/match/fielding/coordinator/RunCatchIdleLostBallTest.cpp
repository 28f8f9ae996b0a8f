/*
 * Tests three helpers of the defence coordinator on their own: the run to a base with the ball,
 * the watch a holder keeps on the runners, and the pick-up of a loose ball. Each is set up
 * directly and then read back; SetupDone tells whether its other values mean anything. All of them
 * work on the defence clock, so tests set that clock before a call that depends on it.
 */
#include <gtest/gtest.h>

#include "match/fielding/coordinator/DCatchIdleManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/sim/core/Utility.h"
#include "tests/support/PlayFixture.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

class RunToBaseTest : public PlayTest {
  protected:
    DRunToBaseManager& Run() const { return *defence->RUN_TO_BASE_MANAGER(); }
};

TEST_F(RunToBaseTest, RecordsTheRunOfTheFielderAtTheRole) {
    const Vector3 start{17, 0, 22};
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base1);
    // The two numbers after the base are the start and the arrival, both moments on the defence
    // clock; Time() gives back the arrival.
    Run().Setup_Detail(P::ePP_1B, MBaseType::Base1, 1.2f, 1.9f, start, bag, 1);
    ASSERT_TRUE(Run().SetupDone);
    EXPECT_FALSE(Run().PlayDone);
    EXPECT_EQ(Run().Player(), Fielder(P::ePP_1B));
    EXPECT_EQ(Run().Base(), MBaseType::Base1);
    EXPECT_FLOAT_EQ(Run().Info.StartTime, 1.2f);
    EXPECT_FLOAT_EQ(Run().Time(), 1.9f);
    EXPECT_EQ(Run().Info.Start_Pos, start);
    EXPECT_EQ(Run().Info.End_Pos, bag);
    EXPECT_EQ(Run().Info.MoveType, 1);
}

TEST_F(RunToBaseTest, TheEntrysHolderRunsFromHisFeetToItsBase) {
    DBaseDefenseTimeInfo entry;
    entry.Type = DEFENSE_STATE_TYPE::RunToBase;
    entry.Player = entry.Target = Fielder(P::ePP_1B);
    entry.Base = MBaseType::Base1;
    entry.StartTime = entry.ActionStartTime = 1.0f;
    // Unlike the arrival above, ReachTime is a duration: a start at 1.0 and 1.2 s of running give
    // a Time() of 2.2.
    entry.ReachTime = 1.2f;
    entry.RunForTag = true;
    Run().Setup(&entry, 1.0f);
    ASSERT_TRUE(Run().SetupDone);
    EXPECT_EQ(Run().Player(), Fielder(P::ePP_1B));
    EXPECT_FLOAT_EQ(Run().Info.StartTime, 1.0f);
    EXPECT_FLOAT_EQ(Run().Time(), 2.2f);
    EXPECT_EQ(Run().Info.Start_Pos, Fielder(P::ePP_1B)->GetFootStepPos());
    EXPECT_EQ(Run().Info.End_Pos, Utility::GetBasePos(MBaseType::Base1));
    EXPECT_EQ(Run().Info.MoveType, 1) << "a run made to tag";
    // A null entry also wipes the run set up just before, so no old order is left behind.
    Run().Setup(nullptr, 1.0f);
    EXPECT_FALSE(Run().SetupDone);
}

TEST_F(RunToBaseTest, ARoleWithoutAFielderLeavesItNotSetUp) {
    // A valid run comes first, so that the failing call has something to clear. Afterwards there
    // is no player and the time is -1.
    Run().Setup_Detail(P::ePP_1B, MBaseType::Base1, 1.2f, 1.9f, {}, {}, 0);
    Run().Setup_Detail(P::ePP_RUNNER_1B, MBaseType::Base1, 1.2f, 1.9f, {}, {}, 0);
    EXPECT_FALSE(Run().SetupDone);
    EXPECT_EQ(Run().Player(), nullptr);
    EXPECT_FLOAT_EQ(Run().Time(), -1);
}

class CatchIdleTest : public PlayTest {
  protected:
    DCatchIdleManager& Idle() const { return *defence->CATCH_IDLE_MANAGER(); }
    // Advances the defence clock and polls the watch as the coordinator does each frame.
    bool PollAt(float t) {
        // The clock is moved first because Update judges the time since the last check by it.
        defence->SetCurTime(t);
        return Idle().Update();
    }
};

TEST_F(CatchIdleTest, WithNobodyRunningTheWatchStaysQuietUntilARunnerLeaves) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, Utility::GetBasePos(MBaseType::Base1));
    // The runner stands on his bag, which is why the watch starts with an empty list below.
    ASSERT_TRUE(runner->isBaseReach);
    defence->SetCurTime(2);
    Idle().Setup(Fielder(P::ePP_SS));
    ASSERT_TRUE(Idle().SetupDone);
    EXPECT_TRUE(Idle().baseAheadRunner.empty());
    EXPECT_FALSE(PollAt(2.2f));
    EXPECT_FALSE(PollAt(2.4f));
    HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    // The last check was at 2.4, only 0.05 s ago, so the runner's start goes unseen until the poll
    // at 2.6.
    EXPECT_FALSE(PollAt(2.45f)) << "checked at most once a tenth of a second";
    EXPECT_TRUE(PollAt(2.6f));
    // Runners are kept under the base they are heading for, not the one they left.
    EXPECT_EQ(Idle().baseAheadRunner.at(MBaseType::Base2), runner);
    EXPECT_EQ(Idle().baseAheadRunnerState.at(MBaseType::Base2), runDirection::RunTo2B);
}

TEST_F(CatchIdleTest, ARunnerBetweenBasesChangesTheSituationAtTheFirstCheck) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, {10, 0, 29});
    HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    defence->SetCurTime(1);
    Idle().Setup(Fielder(P::ePP_C));
    ASSERT_EQ(Idle().baseAheadRunner.size(), 1u);
    // Set up at 1, so exactly 0.1 s has passed, which is not yet enough; at 1.15 the check is
    // made.
    EXPECT_FALSE(PollAt(1.1f)) << "strictly after a tenth of a second";
    EXPECT_TRUE(PollAt(1.15f));
    EXPECT_FLOAT_EQ(Idle().LastCheckTime, 1.15f);
    // Reporting a change does not end the watch.
    EXPECT_TRUE(Idle().SetupDone);
}

TEST_F(CatchIdleTest, NoWatchWithoutAHolder) {
    Idle().Setup(nullptr);
    EXPECT_FALSE(Idle().SetupDone);
    // The clock is far past any interval, so only the missing holder can keep the poll quiet.
    EXPECT_FALSE(PollAt(5));
}

class LostBallTest : public PlayTest {
  protected:
    DLoseBallCatchManager& Pickup() const { return *defence->LOSE_BALL_CATCH_MANAGER(); }
};

TEST_F(LostBallTest, AWalkerMeetsAnEasyBallAtTheEarliestSample) {
    // A slow roller toward the catcher, who stands right by its path.
    ASSERT_TRUE(Launch(ball, 8, -5, 180));
    DPlayer* catcher = Fielder(P::ePP_C);
    // Half a metre from where the ball is 1.1 s after its launch, so he can walk there in time for
    // the very first sample.
    catcher->SetPosition_Force(ball->GetPosition(1.1f) + Vector3{0.5f, 0, 0});
    defence->SetCurTime(4);
    Pickup().Setup(catcher, ball);
    ASSERT_TRUE(Pickup().SetupDone);
    EXPECT_EQ(Pickup().CatchPlayer(), catcher);
    // Ball time runs from the launch and the defence clock stands at 4, so the two are added: 4 +
    // 1.1 = 5.1.
    EXPECT_FLOAT_EQ(Pickup().Time(), 4 + 1.1f);
    EXPECT_FLOAT_EQ(Pickup().CatchPos().y, 0);
    ASSERT_NE(Pickup().MotionData(), nullptr);
    EXPECT_EQ(Pickup().MotionData()->ParameterValue, DLoseBallCatchManager::kPickUpMotion);
}

TEST_F(LostBallTest, ABallOutOfWalkingReachIsPickedUpThreeSecondsOn) {
    // The ball gets away too quickly for a man at a walk, so no sample fits and the latest time is
    // used: 0.5 + 3 = 3.5.
    ASSERT_TRUE(Launch(ball, 30, 10, 0));
    DPlayer* catcher = Fielder(P::ePP_C);
    defence->SetCurTime(0.5f);
    Pickup().Setup(catcher, ball);
    ASSERT_TRUE(Pickup().SetupDone);
    EXPECT_FLOAT_EQ(Pickup().Time(), 0.5f + DLoseBallCatchManager::kLatestPickUp);
    EXPECT_FALSE(Pickup().Info.IsFly);
}

TEST_F(LostBallTest, NoPickUpWithoutAFielderOrABall) {
    // Each call lacks one of the two things a pick-up needs.
    Pickup().Setup(nullptr, ball);
    Pickup().Setup(Fielder(P::ePP_C), nullptr);
    EXPECT_FALSE(Pickup().SetupDone);
}

}  // namespace
