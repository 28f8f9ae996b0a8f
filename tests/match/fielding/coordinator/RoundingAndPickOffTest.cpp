/*
 * Checks the toss around the infield after a play, and the pitcher's pick-off throw. A toss asked
 * of the ball's holder picks a partner, fills the throw and throw-catch managers and leaves
 * OnThrowBallStart pending; the fixture's roundings list records each pair. RoundingTest asks for
 * tosses by hand, while RoundingInPlayTest turns the controllers on, so that a catch passes the
 * ball on by itself.
 */
#include <gtest/gtest.h>

#include "PlayChainFixture.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/core/Option.h"

namespace {

using namespace playchain;

class RoundingTest : public PlayChainTest {
  protected:
    // The holder tosses after the play, one second from now.
    void Round(P holder) {
        // The holder is recorded first, so that the toss is asked of the man who has the ball.
        Defence().SetBallHavePlayer(holder);
        Defence().Play_Rounding(Fielder(holder), Defence().CurTime() + 1);
    }
    static DThrowManager& Throw() { return *Defence().THROW_MANAGER(); }
    static DThrowCatchManager& Catch() { return *Defence().THROW_CATCH_MANAGER(); }
};

// One row of the partner table: a holder and the fielder he is expected to choose from a fresh
// pitch. The name becomes the suffix of the generated test.
struct PartnerCase {
    const char* name;
    P holder;
    P partner;
};

// TEST_P needs both the play fixture and the parameter interface, so the class joins the two.
class RoundingPartner : public RoundingTest, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(RoundingPartner, EachHolderTossesToHisFirstChoice) {
    NewPitch(0);
    Round(GetParam().holder);
    // The managers' Info says nothing useful unless a throw was set up, so the test stops here if
    // it was not.
    ASSERT_TRUE(Throw().SetupDone);
    EXPECT_TRUE(Throw().isRounding());
    EXPECT_EQ(Throw().Info.TargetPlayer, Fielder(GetParam().partner));
    EXPECT_EQ(Catch().Player(), Fielder(GetParam().partner));
    EXPECT_TRUE(Catch().Info.isRounding);
    // No time has been stepped, so the pair is recorded when the toss is asked for and not when
    // the ball flies.
    EXPECT_EQ(roundings, (std::vector<std::pair<P, P>>{{GetParam().holder, GetParam().partner}}));
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnThrowBallStart"));
}

// The centre fielder is not in the table; his toss to the shortstop is checked in the play chain
// tests, after a caught fly.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundingPartner,
    ::testing::Values(PartnerCase{"Pitcher", P::ePP_P, P::ePP_2B}, PartnerCase{"Catcher", P::ePP_C, P::ePP_P},
                      PartnerCase{"First", P::ePP_1B, P::ePP_2B}, PartnerCase{"Second", P::ePP_2B, P::ePP_SS},
                      PartnerCase{"Third", P::ePP_3B, P::ePP_SS}, PartnerCase{"Short", P::ePP_SS, P::ePP_3B},
                      PartnerCase{"Left", P::ePP_LF, P::ePP_SS}, PartnerCase{"Right", P::ePP_RF, P::ePP_2B}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundingTest, TheTossIsCaughtAndPassedOnToThePitcher) {
    NewPitch(0);
    Round(P::ePP_1B);
    ASSERT_TRUE(PlayToEnd());
    // The controllers of the test's bodies do not read "ThrowCatchToEndMotion" back, so the
    // second baseman keeps it; the next toss is asked for by hand as the catch would.
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_2B);
    // A toss caught by an infielder must not be reported like a throw to a base, or it could be
    // judged as a play on a runner.
    EXPECT_EQ(Count(AI_REPORT::eAR_DEFENDER_BASE_CATCH), 0);
    // From a fresh pitch the second baseman chooses the shortstop, as the table shows. Having just
    // caught a toss, he sends the ball to the pitcher instead.
    Round(P::ePP_2B);
    EXPECT_EQ(roundings, (std::vector<std::pair<P, P>>{{P::ePP_1B, P::ePP_2B}, {P::ePP_2B, P::ePP_P}}));
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_P);
    // The pitcher ends it.
    Round(P::ePP_P);
    // Still the two earlier pairs: asking the pitcher adds none and leaves nothing pending.
    EXPECT_EQ(roundings.size(), 2u);
    EXPECT_FALSE(AnyPending());
}

TEST_F(RoundingTest, APartnerNearerThanTenMetresIsPassedOverAtTenHeStays) {
    NewPitch(0);
    // The two stand 5 m apart, under the limit of ten, so the choice falls to the shortstop, the
    // next in line.
    Fielder(P::ePP_1B)->SetPosition_Force({20, 0, 20});
    Fielder(P::ePP_2B)->SetPosition_Force({25, 0, 20});
    Round(P::ePP_1B);
    EXPECT_EQ(roundings.back(), std::make_pair(P::ePP_1B, P::ePP_SS));

    NewPitch(0);
    // Measured from (20, 0, 20) this is exactly 10 m. The limit itself is far enough, so the
    // second baseman is chosen again.
    Fielder(P::ePP_2B)->SetPosition_Force({30, 0, 20});
    Round(P::ePP_1B);
    EXPECT_EQ(roundings.back(), std::make_pair(P::ePP_1B, P::ePP_2B));

    // Both partners too near: no toss.
    NewPitch(0);
    // Drops the pairs of the first two parts, so that an empty list speaks for the last request
    // alone.
    roundings.clear();
    Fielder(P::ePP_2B)->SetPosition_Force({25, 0, 20});
    Fielder(P::ePP_SS)->SetPosition_Force({20, 0, 25});
    Round(P::ePP_1B);
    EXPECT_TRUE(roundings.empty());
    EXPECT_FALSE(Throw().SetupDone);
}

TEST_F(RoundingTest, AfterAStealEveryoneTossesToThePitcher) {
    NewPitch(0);
    // Without this flag the shortstop would toss to third, as in the table.
    Info().SetStealOrHoldOrWildPitch(true);
    Round(P::ePP_SS);
    EXPECT_EQ(roundings, (std::vector<std::pair<P, P>>{{P::ePP_SS, P::ePP_P}}));
}

TEST_F(RoundingTest, NoTossWhenRoundingIsOffOrTheInningIsOver) {
    NewPitch(0);
    Instance::OPTION()->AddFlag(Option::Flag::Disable_Rounding, true);
    Round(P::ePP_C);
    // The flag is taken back before the second half, so that there only the finished inning can
    // stop the toss.
    Instance::OPTION()->AddFlag(Option::Flag::Disable_Rounding, false);
    NewPitch(3);
    Round(P::ePP_C);
    EXPECT_TRUE(roundings.empty());
    EXPECT_FALSE(Throw().SetupDone);
}

TEST_F(RoundingTest, AUserButtonBeforeTheReleaseCancelsTheToss) {
    NewPitch(0);
    Round(P::ePP_C);
    ASSERT_TRUE(DInvokeManager::IsInvoking("OnThrowBallStart"));
    // The cancel comes while the release is still pending and has to remove that call, or the ball
    // would leave the catcher's hand later.
    Defence().Cancel_Rounding();
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnThrowBallStart"));
    // Three seconds go well past the release asked for one second ahead, so a call left behind
    // would have shown.
    Step(3);
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_C);
}

// Fielders with the shipped controllers read "ThrowCatchToEndMotion" back: the last catch of the
// play hands the ball on around the infield.
class RoundingInPlayTest : public PlayChainTest {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp; set afterwards, the base would run with the flag's
        // default.
        withControllers = true;
        PlayChainTest::SetUp();
    }
};

TEST_F(RoundingInPlayTest, TheOutAtFirstIsFollowedByATossAround) {
    NewPitch(0);
    BattedBall(32, -5, -12);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(outs, std::vector<P>{P::ePP_BATTER});
    // The same two tosses as the test that asks for them by hand, here started by the catches
    // themselves.
    EXPECT_EQ(roundings, (std::vector<std::pair<P, P>>{{P::ePP_1B, P::ePP_2B}, {P::ePP_2B, P::ePP_P}}));
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_P);
}

// A controller put in place of the shipped one after his ready stance was written takes his next
// writes on its own parameters; one it lacks or has of another kind is logged at each write and
// left alone.
TEST_F(RoundingInPlayTest, ReadyWritesFollowAControllerPutInPlaceOfTheShippedOne) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    // With -1 the stance type is worked out by SetReady, here 21; the 100 passed further down is
    // written as it is.
    shortstop->SetReady(0, 0, -1, false);
    engine::Animator* animator = shortstop->GetActor()->actorAnim->animator();
    ASSERT_EQ(animator->GetInteger("DefenseReadyType"), 21);
    std::vector<std::string> problems;
    // The controller has no LeftHand, and its Infielder is an Int. Spare comes first, so a write
    // that went by an old position would land on a wrong parameter and show in the checks below.
    const auto other = engine::AnimatorController::Parse("Test/OtherFielder", R"({
      "parameters": [{"name": "Spare", "type": "Float"}, {"name": "Infielder", "type": "Int"},
                     {"name": "DefenseReady", "type": "Trigger"}, {"name": "DefenseReadyType", "type": "Int"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
                                                         problems);
    ASSERT_TRUE(other);
    ASSERT_TRUE(problems.empty());
    animator->SetRuntimeAnimatorController(other);

    engine::LogCapture log;
    // Two rounds, because a problem must be logged at each write: one line would mean it was only
    // reported the first time.
    for (int i = 0; i < 2; ++i) shortstop->SetReady(0, 0, 100, false);
    EXPECT_EQ(animator->GetInteger("DefenseReadyType"), 100);
    EXPECT_TRUE(animator->GetBool("DefenseReady"));
    // The parameters that were not properly addressed keep their starting values.
    EXPECT_EQ(animator->GetInteger("Infielder"), 0);
    EXPECT_EQ(animator->GetFloat("Spare"), 0);
    EXPECT_EQ(log.Count("LeftHand"), 2);
    EXPECT_EQ(log.Count("Infielder"), 2);
}

// The pitcher's pick-off throw to first after the hold.
TEST_F(PlayChainTest, APickOffIsThrownToFirstAndCaughtOnTheBag) {
    // Kept so that the end of the test can ask whether this runner was put out.
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B);
    NewPitch(0);
    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::HoldBase, 1);
    EXPECT_EQ(Info().HoldBase, B::Base1);
    const DThrowManager& pickOff = *Defence().THROW_MANAGER();
    ASSERT_TRUE(pickOff.SetupDone);
    EXPECT_EQ(pickOff.Player(), Fielder(P::ePP_P));
    EXPECT_EQ(Defence().THROW_CATCH_MANAGER()->Player(), Fielder(P::ePP_1B));
    EXPECT_EQ(throwNotices, 1);
    // The runner is held until the ball leaves the pitcher's hand. With a release at 1.4 and the
    // clock at 0.9, the delay would be 0.5 s.
    EXPECT_FLOAT_EQ(Info().RunnerHoldDelay, pickOff.Info.BallStartTime - Defence().CurTime());
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnHold_RunnerRun"));
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnThrowMotionStart"));
    ASSERT_TRUE(PlayToEnd());
    // Only the first report is compared, since the play may go on after the catch on the bag.
    EXPECT_EQ(DefenceReports().front(), (Judged{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1}));
    // The catch on the bag is reported, yet it does not by itself put out a runner who got back.
    EXPECT_FALSE(runner->isOut);
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnHold_RunnerRun"));
}

}  // namespace
