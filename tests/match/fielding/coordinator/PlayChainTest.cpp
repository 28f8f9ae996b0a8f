/*
 * Plays whole defensive plays through the fixture and checks the traces they leave: who fielded
 * the ball, which reports were made, who is out, and which calls are still pending. A test opens
 * with NewPitch, after AddRunner where a runner is needed, then sends a ball and either steps the
 * clock by hand or lets PlayToEnd run the play out. Contact leaves the play in the provisional
 * pass that Rewind ends, so the two tests that use it can look at both sides of the rewind.
 * Results are read from the fixture's recorders and from the shared Info() and Defence() state.
 */
#include <gtest/gtest.h>

#include <map>

#include "PlayChainFixture.h"
#include "foundation/EnumName.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/situation/HitResult.h"

namespace {

using namespace playchain;

TEST_F(PlayChainTest, FlyToCentreIsCaughtOnceAndTheBatterIsOut) {
    NewPitch(0);

    BattedBall(36, 40, 0);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(Info().hitCatchPlayer, P::ePP_CF);
    // Comparing the whole list also proves that the catch was reported only once and that nothing
    // else was. A fly catch belongs to no base, hence B::None.
    EXPECT_EQ(DefenceReports(), (std::vector<Judged>{{AI_REPORT::eAR_FLY_CATCH, P::ePP_CF, B::None}}));
    EXPECT_EQ(Info().hitResult, HitResult::FlyOut);
    EXPECT_EQ(outs, std::vector<P>{P::ePP_BATTER});
    // The catch ends the play: the ball is tossed in to the nearer middle infielder.
    EXPECT_EQ(roundings, (std::vector<std::pair<P, P>>{{P::ePP_CF, P::ePP_SS}}));
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_SS);
}

TEST_F(PlayChainTest, RewindPutsFieldersBackAtTheirContactPositions) {
    NewPitch(0);
    // The positions have to be copied before the contact, because the pass that follows moves the
    // fielders.
    std::map<P, engine::Vector3> atContact;
    for (int role = 1; role <= 9; ++role)
        atContact[static_cast<P>(role)] = Fielder(static_cast<P>(role))->FootStepPosY();
    Contact(30, 25, 20);
    const P catcher = Defence().HIT_CATCH_MANAGER()->CatchPlayerRole();
    ASSERT_NE(catcher, P::ePP_NONE);
    Step(1);
    // The pass before the rewind has moved the catcher already.
    EXPECT_GT(engine::Vector3::Distance(Fielder(catcher)->FootStepPosY(), atContact[catcher]), 0.5f);
    // Read before the rewind, to show below that the decided time stays the same although the
    // clock goes back to 0.
    const float catchTime = Defence().HIT_CATCH_MANAGER()->Time();
    Rewind();
    for (auto [role, pos] : atContact)
        EXPECT_LT(engine::Vector3::Distance(Fielder(role)->FootStepPosY(), pos), 1e-3f) << EnumToName(role);
    EXPECT_FLOAT_EQ(Defence().CurTime(), 0);
    // The catch stays decided and is played again, for real, with the same catcher and time.
    EXPECT_EQ(Defence().HIT_CATCH_MANAGER()->CatchPlayerRole(), catcher);
    EXPECT_FLOAT_EQ(Defence().HIT_CATCH_MANAGER()->Time(), catchTime);
    // The rewind swaps the provisional callback for the real pair; with OnTempCatch still pending
    // as well, the catch would be handled twice.
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnHitCatch"));
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnHitCatchEnd"));
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnTempCatch"));
    EXPECT_TRUE(DefenceReports().empty());
}

TEST_F(PlayChainTest, TheCatchBeforeTheRewindReportsNothing) {
    NewPitch(0);
    Contact(36, 40, 0);
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnTempCatch"));
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnHitCatch"));
    // Half a second past the catch time, so the provisional catch has had its moment and the empty
    // lists below mean something.
    Step(Defence().HIT_CATCH_MANAGER()->Time() + 0.5f);
    EXPECT_TRUE(DefenceReports().empty());
    EXPECT_TRUE(outs.empty());
}

TEST_F(PlayChainTest, GrounderIsFieldedWithoutAReport) {
    NewPitch(0);
    BattedBall(32, -5, -12);
    const P catcher = Info().hitCatchPlayer;
    // The roles from pitcher to shortstop are consecutive, so this admits any infielder and no
    // outfielder.
    ASSERT_TRUE(catcher >= P::ePP_P && catcher <= P::ePP_SS) << EnumToName(catcher);
    EXPECT_EQ(Info().hitResult, HitResult::GroundBall);
    EXPECT_EQ(Info().hitBallCatchType, HITBALL_CATCH_TYPE::EasyInfieldGround);
    // The small margin puts the clock just past the catch, before the rest of the play is looked
    // at.
    Step(Defence().HIT_CATCH_MANAGER()->Time() + 0.1f);
    EXPECT_EQ(Defence().BallHavePlayer(), catcher);
    EXPECT_EQ(Count(AI_REPORT::eAR_FLY_CATCH), 0);
}

TEST_F(PlayChainTest, HomeRunSetsNoCatch) {
    NewPitch(0);
    // The result is set by hand and the two events are sent directly, in the order of a real hit,
    // so no ball has to be launched.
    Info().SetHitResult(HitResult::Homerun);
    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit, -1);
    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, -1);
    EXPECT_EQ(Info().hitBallCatchType, HITBALL_CATCH_TYPE::HomeRun);
    EXPECT_FALSE(Defence().HIT_CATCH_MANAGER()->SetupDone);
    EXPECT_EQ(Defence().FIELD_FORMATION_MANAGER()->GetCurEvent(), FIELD_FORMATION_EVENT::Batter_Hit);
}

TEST_F(PlayChainTest, AWildPitchWithARunnerOnIsPickedUpByTheCatcher) {
    AddRunner(P::ePP_RUNNER_1B);
    NewPitch(0);
    // Time() is a moment on the defence clock, so this reading turns it into seconds since the
    // pitch, which is also what Step takes.
    const float pitched = Defence().CurTime();
    WildPitch();
    EXPECT_EQ(Info().hitBallCatchType, HITBALL_CATCH_TYPE::WildPitch);
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_NONE);
    // He walks to the ball and has it within three seconds.
    const float pickUp = Defence().LOSE_BALL_CATCH_MANAGER()->Time() - pitched;
    // 1.1 s is the earliest moment the pick-up samples and 3 s the latest it allows.
    EXPECT_GE(pickUp, 1.1f);
    EXPECT_LE(pickUp, 3.0f);
    Step(pickUp + 0.1f);
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_C);
    EXPECT_TRUE(Defence().LOSE_BALL_CATCH_MANAGER()->PlayDone);
    EXPECT_FALSE(AnyPending());
}

TEST_F(PlayChainTest, AWildPitchWithTheBasesEmptyOnlyReadiesTheCatcher) {
    NewPitch(0);
    WildPitch();
    // The runner is the only difference from the test above: without one there is no pick-up to
    // set up and no callback to wait for.
    EXPECT_FALSE(Defence().LOSE_BALL_CATCH_MANAGER()->SetupDone);
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnWildPitchCatch"));
}

TEST_F(PlayChainTest, AGrounderToShortIsThrownToFirstInTime) {
    NewPitch(0);
    // The same ball as in GrounderIsFieldedWithoutAReport. Here the play runs on past the pick-up,
    // so the only report is the catch at first.
    BattedBall(32, -5, -12);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(Info().hitCatchPlayer, P::ePP_SS);
    EXPECT_EQ(throwNotices, 1);
    EXPECT_EQ(DefenceReports(),
              (std::vector<Judged>{{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1}}));
    EXPECT_EQ(outs, std::vector<P>{P::ePP_BATTER});
    EXPECT_FALSE(AnyPending());
}

// 6-4-3: the lead runner at second, then the batter at first, both out in that order.
TEST_F(PlayChainTest, AGrounderToShortWithARunnerOnFirstIsADoublePlay) {
    AddRunner(P::ePP_RUNNER_1B);
    NewPitch(0);
    // Again the same ball; the runner on first alone turns one throw into two.
    BattedBall(32, -5, -12);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(DefenceReports(),
              (std::vector<Judged>{{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_2B, B::Base2},
                                   {AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1}}));
    EXPECT_EQ(outs, (std::vector<P>{P::ePP_RUNNER_1B, P::ePP_BATTER}));
    EXPECT_FALSE(AnyPending());
}

}  // namespace
