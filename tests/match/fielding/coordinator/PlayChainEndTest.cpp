#include <gtest/gtest.h>

#include "PlayChainFixture.h"
#include "engine/Random.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/situation/StealType.h"

namespace {

using namespace playchain;

// Whole plays that end in a tag, a fielder's own run to the bag, a throw home or a loose ball
// thrown; each is played to its last report with nothing left pending. The throws' speeds are
// drawn, so each play starts from one seed.
class PlayChainEnd : public PlayChainTest {
  protected:
    void SetUp() override {
        PlayChainTest::SetUp();
        engine::Random::InitState(7);
    }
    static const DThrowManager& Throw() { return *Defence().THROW_MANAGER(); }
};

// 1-2-3 with the bases loaded: the force at home, then the batter at first.
TEST_F(PlayChainEnd, AGrounderBackToThePitcherWithTheBasesLoadedIsADoublePlayThroughHome) {
    AddRunner(P::ePP_RUNNER_1B);
    AddRunner(P::ePP_RUNNER_2B);
    AddRunner(P::ePP_RUNNER_3B);
    NewPitch(0);
    BattedBall(30, -5, 0);
    EXPECT_EQ(Info().hitCatchPlayer, P::ePP_P);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(DefenceReports(),
              (std::vector<Judged>{{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_C, B::BaseH},
                                   {AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_1B, B::Base1}}));
    EXPECT_EQ(outs, (std::vector<P>{P::ePP_RUNNER_3B, P::ePP_BATTER}));
    EXPECT_EQ(throwNotices, 2);
}

// The third baseman fields it a few steps from his bag: no throw beats his own run.
TEST_F(PlayChainEnd, TheThirdBasemanRunsTheForceAtThirdHimself) {
    AddRunner(P::ePP_RUNNER_1B);
    AddRunner(P::ePP_RUNNER_2B);
    AddRunner(P::ePP_RUNNER_3B);
    NewPitch(0);
    BattedBall(30, -5, -35);
    EXPECT_EQ(Info().hitCatchPlayer, P::ePP_3B);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(runNotices, 1);
    ASSERT_FALSE(DefenceReports().empty());
    EXPECT_EQ(DefenceReports().front(), (Judged{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_3B, B::Base3}));
    EXPECT_EQ(outs.front(), P::ePP_RUNNER_2B);
    EXPECT_TRUE(Defence().RUN_TO_BASE_MANAGER()->PlayDone);
    EXPECT_LT(engine::Vector3::Distance(Fielder(P::ePP_3B)->GetFootStepPos(), Utility::GetBasePos(B::Base3)),
              1.0f);
}

struct StealCase {
    const char* name;
    float jump;  // how long the runner waits after the pitch starts, s
    bool out;
};

// A steal of second: the catcher throws to the second baseman, who tags the runner. A hundredth
// more of the runner's jump turns safe into out.
class StealTag : public PlayChainEnd, public ::testing::WithParamInterface<StealCase> {};

TEST_P(StealTag, IsDecidedByHundredths) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B);
    NewPitch(0);
    Info().SetIsSteal(StealType::Base1ToBase2, true);
    Info().SetStealDelayTime(StealType::Base1ToBase2, GetParam().jump);
    AIFunc::OnPitcherThrowMotionStart(false);
    Step(0.3f);
    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerSteal, -1);
    float reached = -1, tagged = -1;
    for (float t = 0;
         t < 15 && (tagged < 0 || !Utility::IsEnableTurnEnd() || AnyPending() || AnyActPending());
         t += kFrame) {
        Frame();
        if (reached < 0 && runner->isBaseReach && runner->targetBase == B::Base2)
            reached = Defence().CurTime();
        if (tagged < 0 && Count(AI_REPORT::eAR_DEFENDER_BASE_TAG)) tagged = Defence().CurTime();
    }
    EXPECT_FALSE(AnyPending());
    EXPECT_FALSE(AnyActPending());
    const std::vector<Judged> reports = DefenceReports();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], (Judged{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_2B, B::Base2}));
    EXPECT_EQ(reports[1], (Judged{AI_REPORT::eAR_DEFENDER_BASE_TAG, P::ePP_RUNNER_1B, B::Base2}));
    ASSERT_GT(tagged, 0);
    EXPECT_EQ(tagNotices.front(), BASE_TAG_TYPE::Base_Tag_Cast);
    EXPECT_EQ(runner->isOut, GetParam().out);
    if (GetParam().out) {
        EXPECT_LT(reached, 0) << "tagged before he reached the bag";
    } else {
        ASSERT_GT(reached, 0);
        EXPECT_LT(tagged - reached, 0.05f) << "safe by a few hundredths";
    }
    // No runner is left on the bases: the ball goes back to the pitcher.
    if (GetParam().out) {
        EXPECT_EQ(roundings, (std::vector<std::pair<P, P>>{{P::ePP_2B, P::ePP_P}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Jumps, StealTag,
                         ::testing::Values(StealCase{"Early", 0.40f, false}, StealCase{"Late", 0.42f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The runner on second takes third on a pitch past the catcher; the catcher picks it up and throws
// to third.
TEST_F(PlayChainEnd, ALooseBallIsPickedUpAndThrownToThird) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_2B);
    NewPitch(0);
    WildPitch();
    Events().OnEvent_Offense(OFFENSE_EVENT_TYPE::WildPitch, -1);
    EXPECT_EQ(throwNotices, 0);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_TRUE(Defence().LOSE_BALL_CATCH_MANAGER()->PlayDone);
    EXPECT_EQ(throwNotices, 1);
    EXPECT_EQ(Throw().Player(), Fielder(P::ePP_C));
    EXPECT_EQ(DefenceReports(),
              (std::vector<Judged>{{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_3B, B::Base3}}));
    EXPECT_EQ(runner->targetBase, B::Base3);
    EXPECT_EQ(Defence().BallHavePlayer(), P::ePP_3B);
}

}  // namespace
