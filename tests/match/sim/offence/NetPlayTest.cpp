/*
 * Applies base-run changes as received from the other client and checks how the local runner
 * follows them. Each test passes the sender's start and end time to SetBaseRun_Network, relative
 * to the current offence clock, then steps that clock in frames. The runner's syncSpeed is the
 * ratio of the local state length to the sender's, held below a maximum, and isSync tells whether
 * he has caught up. End times at or before the present must still give a finite factor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OffenceFixture.h"
#include "engine/LogCapture.h"

namespace {

using namespace offencetest;
using B = MBaseType;
using S = runnerState;

class NetPlay : public OffenceTest {
  protected:
    void SetUp() override {
        OffenceTest::SetUp();
        first = Add(P::ePP_RUNNER_1B);
        NewPitch();
        Run(1);
    }
    RunnerAI* first = nullptr;
};

TEST_F(NetPlay, SlowerSenderIsFollowedAtAReducedFactor) {
    const float now = Offense().curTime;
    // The sender takes 100 s for a run that is much shorter here, so the factor is the local
    // length divided by 100 and the runner slows down to match.
    Offense().SetBaseRun_Network(P::ePP_RUNNER_1B, B::Base2, first->GetPosition(), B::Base1, now, now + 100);
    const float local = first->GetStateEndTime(now) - now;
    EXPECT_EQ(first->currState, S::run);
    EXPECT_FALSE(first->isSync);
    EXPECT_NEAR(first->syncSpeed, local / 100, 1e-4f);
}

TEST_F(NetPlay, FasterSenderIsCaughtUpAtMostOneAndAHalfTimes) {
    const float now = Offense().curTime;
    Offense().SetBaseRun_Network(P::ePP_RUNNER_1B, B::Base2, first->GetPosition(), B::Base1, now, now + 1);
    // The sender has 1 s left, which would need a larger factor than allowed, so the maximum is
    // used.
    EXPECT_FLOAT_EQ(first->syncSpeed, OffenseManager::MultiCalibTime_Max);
    // At the factor his progress reaches the sender's state length at the sender's end time.
    Run(1);
    EXPECT_TRUE(std::isfinite(first->syncSpeed));
    // These frames take the clock past the sender's end time, after which the runner counts as in
    // sync.
    Run(0.1f);
    EXPECT_TRUE(first->isSync);
}

TEST_F(NetPlay, SenderAlreadyPastHisEndTimeEndsTheStateAtOnce) {
    const float now = Offense().curTime;
    Offense().SetBaseRun_Network(P::ePP_RUNNER_1B, B::Base2, first->GetPosition(), B::Base1, now - 3,
                                 now - 0.5f);
    EXPECT_TRUE(std::isfinite(first->syncSpeed));
    // One frame is enough to end the mover. The state changes to reach within the two frames that
    // follow, so the two checks can't be merged.
    Run(1.0f / 60);
    EXPECT_TRUE(first->runnerMove->moveEnd);
    Run(2.0f / 60);
    EXPECT_EQ(first->currState, S::reach);
    EXPECT_EQ(first->currentBase, B::Base2);
}

TEST_F(NetPlay, EndTimeEqualToNowNeverDivides) {
    const float now = Offense().curTime;
    // No time is left to the sender, so a plain ratio would divide by zero.
    Offense().SetBaseRun_Network(P::ePP_RUNNER_1B, B::Base2, first->GetPosition(), B::Base1, now, now);
    EXPECT_TRUE(std::isfinite(first->syncSpeed));
    Run(3.0f / 60);
    EXPECT_EQ(first->currState, S::reach);
}

TEST_F(NetPlay, ReceivedTurnPlacesTheRunner) {
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    Run(1);
    const engine::Vector3 senderPos{17, 0, 21};
    const float now = Offense().curTime;
    // The runner is on his way to second when the order back to first arrives. He takes the
    // sender's position at once, and the table of runners by target base must already show him
    // heading for first.
    Offense().SetBaseRun_Network(P::ePP_RUNNER_1B, B::Base1, senderPos, B::Base1, now, now + 0.35f);
    EXPECT_EQ(first->currState, S::turn);
    EXPECT_NEAR(engine::Vector3::Distance(first->GetPosition(), senderPos), 0, 1e-3f);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), P::ePP_RUNNER_1B);
}

// The other's runner went on from two bases back while this client's runner has not begun to run
// (both came in one read, before this client's frame): his run starts here, with no warning.
TEST_F(NetPlay, AChangeForARunnerNotYetRunningStartsHisRun) {
    // Makes sure the case is the intended one: without a mover, the change has to start the run
    // itself instead of altering a running one.
    ASSERT_EQ(first->runnerMove, nullptr);
    const float now = Offense().curTime;
    engine::LogCapture log;
    Offense().SetBaseRun_Network(P::ePP_RUNNER_1B, B::Base3, first->GetPosition(), B::Base1, now, now + 3);
    EXPECT_EQ(first->currState, S::run);
    EXPECT_EQ(first->targetBase, B::Base3);
    EXPECT_FALSE(log.Contains("runnerMove is Null"));
}

TEST_F(NetPlay, RoleWithoutARunnerIsIgnored) {
    // No runner was added for third, so the message must neither fail nor affect the runner on
    // first.
    Offense().SetBaseRun_Network(P::ePP_RUNNER_3B, B::BaseH, {}, B::Base3, 0, 1);
    EXPECT_EQ(first->currState, S::wait);
}

}  // namespace
