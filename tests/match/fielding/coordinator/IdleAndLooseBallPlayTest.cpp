/*
 * Plays two situations in which a single fielder acts: a holder who waits and watches a runner,
 * and a catcher who goes after a ball that got past him. Each test sets up the manager directly
 * and then steps the play until the manager's own record shows the result.
 */
#include <gtest/gtest.h>

#include "match/fielding/acts/DActManager.h"
#include "match/fielding/coordinator/DCatchIdleManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/sim/core/Utility.h"
#include "tests/support/PlayFixture.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

class IdleAndLooseBallPlayTest : public PlayTest {};

TEST_F(IdleAndLooseBallPlayTest, TheWaitingHolderIsToldWithinATenthWhenTheRunnerBreaks) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, Utility::GetBasePos(MBaseType::Base1));
    DPlayer* pitcher = Fielder(P::ePP_P);
    defence->SetBallHavePlayer(P::ePP_P);
    DCatchIdleManager& idle = *defence->CATCH_IDLE_MANAGER();
    idle.Setup(pitcher);
    Play(1.0f);
    ASSERT_TRUE(idle.SetupDone);
    // The map is keyed by the base a runner is heading for, so a runner standing on first leaves
    // it empty.
    EXPECT_TRUE(idle.baseAheadRunner.empty());
    const float broke = defence->CurTime();
    HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    while (idle.baseAheadRunner.empty() && defence->CurTime() < broke + 1) Play(1.0f / 60);
    EXPECT_LE(defence->CurTime() - broke, DDefine::Idle_Check_Time + 2.0f / 60);
    EXPECT_EQ(idle.baseAheadRunner.at(MBaseType::Base2), runner);
    EXPECT_EQ(idle.Player, pitcher);
}

TEST_F(IdleAndLooseBallPlayTest, ABallPastTheCatcherIsWalkedDownAndPickedUp) {
    // A pitch in the dirt that skips past the catcher toward the backstop.
    ASSERT_TRUE(Launch(ball, 5, -10, 165, {0, 0.5f, 0.5f}));
    DPlayer* catcher = Fielder(P::ePP_C);
    GiveModel(catcher);
    // The chase starts 0.2 into the ball's flight, which is why the limit on the pick-up time
    // below is 0.2 plus kLatestPickUp.
    defence->SetCurTime(0.2f);
    DLoseBallCatchManager& pickup = *defence->LOSE_BALL_CATCH_MANAGER();
    pickup.Setup(catcher, ball);
    ASSERT_TRUE(pickup.SetupDone);
    ASSERT_LT(pickup.Time(), 0.2f + DLoseBallCatchManager::kLatestPickUp) << "within walking reach";
    defence->ACT_MANAGER()->CatchAct(catcher, defence->CurTime(), ball, &pickup.Info);
    // Plays up to the planned pick-up and no further, so his feet are compared with the catch
    // point before the rest of the play moves him.
    Play(pickup.Time() - defence->CurTime());
    EXPECT_LT(Vector3::Distance(catcher->GetFootStepPos(), pickup.CatchPos()), 1.0f);
    PlayToEnd();
}

}  // namespace
