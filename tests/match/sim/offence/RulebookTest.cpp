/*
 * Checks the offence's rules: run times from rest, the decision to run, forced runners, overruns,
 * tag-ups and the tables of who stands on or heads for a base. The run-time and margin checks are
 * plain calculations without a simulation. The others add runners, call NewPitch to reset the
 * offence around them, then set the situation or the runner's fields by hand before asking AIFunc
 * or the offence manager. That order matters, because a reset after the fields were set could undo
 * them.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "OffenceFixture.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/MControlType.h"

namespace {

using namespace offencetest;
using B = MBaseType;
using S = runnerState;
using D = runDirection;

// A run starts at 3 m/s and reaches full speed v after 6 m, so those 6 m take 2 * 6 / (3 + v). The
// rest is run at v: for 27.43 m at 8 m/s, 12/11 + 21.43/8, about 3.77 s.
TEST(RunTimes, StartFromRestFollowsTheAccelerationLaw) {
    const float v = 8;
    EXPECT_FLOAT_EQ(AIFunc::CalcStartRunTime(6, v), 12 / (v + 3));
    EXPECT_FLOAT_EQ(AIFunc::CalcStartRunTime(27.43f, v), 12 / (v + 3) + 21.43f / v);
    // Below the acceleration distance a run is never faster than the same run at full speed,
    // and never slower than it at the first speed.
    for (float d : {0.5f, 1.0f, 3.0f, 5.9f}) {
        const float t = AIFunc::CalcStartRunTime(d, v);
        EXPECT_GT(t, d / v) << d;
        EXPECT_LT(t, d / 3) << d;
        EXPECT_LT(t, AIFunc::CalcStartRunTime(6, v)) << d;
    }
    // Edge cases: no distance takes no time, a full speed equal to the first speed leaves plain
    // distance over speed, and a speed of 0 gives FLT_MAX instead of a division by zero.
    EXPECT_EQ(AIFunc::CalcStartRunTime(0, v), 0);
    EXPECT_FLOAT_EQ(AIFunc::CalcStartRunTime(3, 3), 1);
    EXPECT_EQ(AIFunc::CalcStartRunTime(10, 0), FLT_MAX);
}

// One row of the decision. The runner goes when runTime + nextTime - bonus is strictly less than
// defence, so a negative bonus makes him more careful.
struct Margin {
    float runTime, nextTime, bonus, defence;
    bool runs;
};

class RunDecision : public ::testing::TestWithParam<Margin> {};

TEST_P(RunDecision, RunsOnlyWhenStrictlyAheadOfTheDefence) {
    const Margin m = GetParam();
    EXPECT_EQ(AIFunc::IsRunBeforeDefense(m.runTime, m.nextTime, m.bonus, m.defence), m.runs);
}

// The rows sit close to the limit on both sides: 4 + 3 - 0.5 equals 6.5 and is refused, while a
// bonus of 0.6 gives 6.4 and passes. FLT_MAX stands for a defence that never gets there.
INSTANTIATE_TEST_SUITE_P(Margins, RunDecision,
                         ::testing::Values(Margin{3, 0, 0, 3.5f, true}, Margin{3, 0, 0, 3, false},
                                           Margin{3, 0.5f, 0, 3.4f, false}, Margin{3, 0.5f, 0.2f, 3.4f, true},
                                           Margin{4, 3, 0.5f, 6.5f, false}, Margin{4, 3, 0.6f, 6.5f, true},
                                           Margin{2, 0, -0.5f, 2.4f, false}, Margin{1, 1, 0, FLT_MAX, true}));

// Gives each test a batter from the start. Tests add their runners themselves and then call
// NewPitch, so the reset covers the batter as well.
class RunRules : public OffenceTest {
  protected:
    void SetUp() override {
        OffenceTest::SetUp();
        batterRunner = Add(P::ePP_BATTER);
    }
    RunnerAI* batter() const { return batterRunner; }
    RunnerAI* batterRunner = nullptr;
};

TEST_F(RunRules, ExpectedRunTimeByDistanceAndTarget) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B, 7);
    NewPitch();
    const engine::Vector3 base = Utility::GetBasePos(B::Base2);
    const engine::Vector3 sixOff = base - engine::Vector3(0, 0, 6);
    // 6 m is the whole acceleration distance, so at 7 m/s the time is 12 / (3 + 7) = 1.2 s. From 3
    // m off the runner never gets to full speed, so he needs longer than 3/7 s.
    EXPECT_FLOAT_EQ(AIFunc::CalcExpectedRunTime(first, sixOff, base, false, false), 12.0f / 10);
    const engine::Vector3 threeOff = base - engine::Vector3(0, 0, 3);
    EXPECT_GT(AIFunc::CalcExpectedRunTime(first, threeOff, base, false, false), 3.0f / 7);
    // Already two bases on: full speed from the start.
    first->targetBase = B::BaseH;
    first->isAdvance = true;
    EXPECT_FLOAT_EQ(AIFunc::CalcExpectedRunTime(first, sixOff, base, false, false), 6.0f / 7);
    // Without a runner the time is -1, which a caller must not mistake for a very short run. The
    // speed without a runner is 0.
    EXPECT_EQ(AIFunc::CalcExpectedRunTime(nullptr, sixOff, base, false, false), -1);
    EXPECT_EQ(AIFunc::CalcRunnerSpeed(nullptr, true, -1), 0);
}

TEST_F(RunRules, WithoutDefenceEveryTimedCheckPasses) {
    // Takes the defence away before any check asks for its times, so there is nothing for the
    // runner to be compared with and the timed checks pass.
    Instance::Inst.defenseManager.reset();
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetOffenseControlType(MControlType::AI);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Long);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, first, false, false));
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, first, false, false));
    // A missing runner is refused even though there is no defence to beat.
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, nullptr, false, false));
}

TEST_F(RunRules, GroundBallRunnerOnThirdAlwaysRunsWithFirstAndThirdAndAnOut) {
    Add(P::ePP_RUNNER_1B);
    RunnerAI* third = Add(P::ePP_RUNNER_3B);
    NewPitch();
    Info().SetOffenseControlType(MControlType::Player);
    // With runners on first and third and one out, the runner on third goes although the offence
    // is under player control.
    Info().SetOutCount(1);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, third, false, true));
    // With no outs the ordinary check applies, and it needs AI control.
    Info().SetOutCount(0);
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, third, false, true));
}

TEST_F(RunRules, OverrunByBattedBallType) {
    // With two outs the overrun is allowed before any type of batted ball has been set.
    Info().SetOutCount(2);
    EXPECT_TRUE(AIFunc::IsEnableOverrun_HitBallType());
    Info().SetOutCount(0);
    struct Case {
        HITBALL_CATCH_TYPE type;
        bool caught, allowed;
    };
    // The same ball can give both answers: a hard outfield fly allows the overrun while it is not
    // caught and forbids it once it is. An infield grounder allows it even when fielded.
    for (const Case& c : {Case{HITBALL_CATCH_TYPE::InfieldGroundHit, true, true},
                          Case{HITBALL_CATCH_TYPE::OutfieldHit_Long, false, true},
                          Case{HITBALL_CATCH_TYPE::HardOutfieldFly, false, true},
                          Case{HITBALL_CATCH_TYPE::HardOutfieldFly, true, false},
                          Case{HITBALL_CATCH_TYPE::EasyInfieldFly, false, false},
                          Case{HITBALL_CATCH_TYPE::HomeRun, false, false}}) {
        Info().SetHitBallCatchType(c.type);
        Offense().SetIsCatch(c.caught);
        EXPECT_EQ(AIFunc::IsEnableOverrun_HitBallType(), c.allowed) << static_cast<int>(c.type) << c.caught;
    }
}

TEST_F(RunRules, TagUpSceneOnlyOnDeepFairFlies) {
    RunnerAI* third = Add(P::ePP_RUNNER_3B);
    NewPitch();
    EXPECT_TRUE(AIFunc::IsTagUpScene(third, false, false, HITBALL_CATCH_TYPE::HardOutfieldFly));
    EXPECT_FALSE(AIFunc::IsTagUpScene(third, true, true, HITBALL_CATCH_TYPE::HardOutfieldFly));
    EXPECT_FALSE(AIFunc::IsTagUpScene(third, false, true, HITBALL_CATCH_TYPE::EasyOutfieldFly_Short));
    // A runner who is not on his base is refused or accepted for the same long fly depending on
    // the third argument alone.
    third->isBaseReach = false;
    EXPECT_FALSE(AIFunc::IsTagUpScene(third, false, false, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long));
    EXPECT_TRUE(AIFunc::IsTagUpScene(third, false, true, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long));
}

TEST_F(RunRules, ThrowNeverTurnsBackForcedBatterOrTwoOutRunners) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    NewPitch();
    Info().SetOffenseControlType(MControlType::AI);
    Offense().SetBaseRun(batter(), B::Base1, runner_reach::none);
    EXPECT_FALSE(AIFunc::Verify_on_throw(batter()));
    EXPECT_TRUE(Offense().isCatch);
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    // The batter is already running to first, so the runner there has to leave it. Being forced is
    // what keeps the throw from turning him back.
    EXPECT_TRUE(first->isForce);
    EXPECT_FALSE(AIFunc::Verify_on_throw(first));
}

TEST_F(RunRules, TrafficRuleKeepsRunnersApart) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    RunnerAI* second = Add(P::ePP_RUNNER_2B);
    NewPitch();
    Info().SetHit(true);
    // The batter may run to first although its runner stands on it.
    EXPECT_TRUE(AIFunc::IsEnableRun2TargetBase(runnerIndex::Batter, B::Base1, true, false));
    // Two runners may not meet between first and second from opposite directions.
    first->runState = D::RunTo2B;
    first->targetBase = B::Base1;
    second->runState = D::Return2B;
    Offense().SetAheadBaseRunner(P::ePP_RUNNER_2B, B::Base2, false, true);
    EXPECT_FALSE(AIFunc::IsEnableRun2TargetBase(runnerIndex::Runner1B, B::Base2, true, false));
    second->runState = D::RunTo3B;
    second->targetBase = B::Base3;
    // Once the runner ahead goes on to third, second base becomes free for the one behind. Only
    // his direction, target and table entry changed from the refused case above.
    Offense().SetAheadBaseRunner(P::ePP_RUNNER_2B, B::Base3, false, true);
    EXPECT_TRUE(AIFunc::IsEnableRun2TargetBase(runnerIndex::Runner1B, B::Base2, true, false));
    // A stealing or forced runner may not go back.
    first->isForce = true;
    EXPECT_FALSE(AIFunc::IsEnableRun2TargetBase(runnerIndex::Runner1B, B::Base1, false, false));
    // An index that stands for no runner is not held back by the traffic rule.
    EXPECT_TRUE(AIFunc::IsEnableRun2TargetBase(runnerIndex::IndexError, B::Base1, true, false));
}

// One set of taken bases with the expected result. The forced flag of a base matters only when
// that base is taken, since there is no runner to check otherwise.
struct ForceCase {
    bool first, second, third;
    BaseRunnerState state;
    bool forced1, forced2, forced3;
};

class Forces : public OffenceTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, ForcedRunnersByTheBasesTaken) {
    const ForceCase c = GetParam();
    RunnerAI* batter = Add(P::ePP_BATTER);
    // Untaken bases stay null, and the checks below skip them.
    RunnerAI* r1 = c.first ? Add(P::ePP_RUNNER_1B) : nullptr;
    RunnerAI* r2 = c.second ? Add(P::ePP_RUNNER_2B) : nullptr;
    RunnerAI* r3 = c.third ? Add(P::ePP_RUNNER_3B) : nullptr;
    NewPitch();
    EXPECT_EQ(AIFunc::GetBaseRunnerState(), c.state);
    EXPECT_EQ(AIFunc::IsEmptyRunner(), !c.first && !c.second && !c.third);
    EXPECT_TRUE(batter->isForce);
    if (r1) {
        EXPECT_EQ(r1->isForce, c.forced1);
    }
    if (r2) {
        EXPECT_EQ(r2->isForce, c.forced2);
    }
    if (r3) {
        EXPECT_EQ(r3->isForce, c.forced3);
    }
    // The normal count leaves the batter out and the other one adds him: with the bases full they
    // give 3 and 4.
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::normal), c.first + c.second + c.third);
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter),
              1 + c.first + c.second + c.third);
}

// A runner is forced only if every base behind him is taken. With first and third taken the runner
// on first is forced, but the gap at second frees the one on third.
INSTANTIATE_TEST_SUITE_P(
    Bases, Forces,
    ::testing::Values(ForceCase{false, false, false, BaseRunnerState::None, false, false, false},
                      ForceCase{true, false, false, BaseRunnerState::Base1B, true, false, false},
                      ForceCase{false, true, false, BaseRunnerState::Base2B, false, false, false},
                      ForceCase{true, false, true, BaseRunnerState::Base1B3B, true, false, false},
                      ForceCase{true, true, false, BaseRunnerState::Base1B2B, true, true, false},
                      ForceCase{true, true, true, BaseRunnerState::BaseFull, true, true, true}));

TEST_F(RunRules, RunnerStartingBehindAGapIsNotForced) {
    Add(P::ePP_BATTER);
    RunnerAI* second = Add(P::ePP_RUNNER_2B);
    NewPitch();
    // Setting off for third doesn't make him forced, because nobody is on first to push him.
    Offense().SetBaseRun(second, B::Base3, runner_reach::none);
    EXPECT_FALSE(second->isForce);
}

TEST_F(RunRules, LookupsAndDirections) {
    EXPECT_EQ(AIFunc::ConvertPositionToRunnerIndex(P::ePP_NONE), runnerIndex::Destroy);
    EXPECT_EQ(AIFunc::ConvertPositionToRunnerIndex(P::ePP_CF), runnerIndex::IndexError);
    EXPECT_EQ(AIFunc::ConvertPositionToRunnerIndex(P::ePP_RUNNER_2B), runnerIndex::Runner2B);
    // The second argument turns the runner back: after running to second comes third, or first
    // when returning. Home is the last step, and a runner standing on a base keeps his state.
    EXPECT_EQ(AIFunc::GetNextRunState(D::RunTo2B, false), D::RunTo3B);
    EXPECT_EQ(AIFunc::GetNextRunState(D::RunTo2B, true), D::Return1B);
    EXPECT_EQ(AIFunc::GetNextRunState(D::RunToH, false), D::OnBaseH);
    EXPECT_EQ(AIFunc::GetNextRunState(D::OnBase2B, true), D::OnBase2B);
    Info().SetOutCount(2);
    Info().SetStrikeCount(2);
    Info().SetBallCount(3);
    // With two outs and two strikes the third ball alone decides: with three balls it is no steal
    // scene, with two it is.
    EXPECT_FALSE(AIFunc::IsStealScene());
    Info().SetBallCount(2);
    EXPECT_TRUE(AIFunc::IsStealScene());
}

TEST_F(RunRules, HeadingTableFindsTheRunnerGoingHome) {
    RunnerAI* third = Add(P::ePP_RUNNER_3B);
    NewPitch();
    Offense().SetBaseRun(third, B::BaseH, runner_reach::none);
    // Slot 0 of the heading table belongs to home. The lookups that follow must all lead to the
    // same runner.
    EXPECT_EQ(Offense().aheadBaseRunner[0], P::ePP_RUNNER_3B);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::BaseH), P::ePP_RUNNER_3B);
    EXPECT_EQ(Offense().GetRunnerAIAheadToBase(B::BaseH), third);
    EXPECT_EQ(AIFunc::GetBaseAheadRunner(B::BaseH, false), third);
    EXPECT_EQ(AIFunc::GetFrontRunnerTargetBase(), B::BaseH);
    EXPECT_GE(AIFunc::GetRunnerRemainTime(B::BaseH), 0);
    // -1 means that nobody is heading for the base, as opposed to 0 for a runner with no time
    // left.
    EXPECT_EQ(AIFunc::GetRunnerRemainTime(B::Base2), -1);
}

TEST_F(RunRules, BatterHeadsForFirstOnABattedBall) {
    Add(P::ePP_RUNNER_1B);
    NewPitch();
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), P::ePP_NONE);
    // The hit flag is enough to make the batter count as heading for first; no run has been
    // started for him.
    Info().SetHit(true);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), P::ePP_BATTER);
    EXPECT_EQ(AIFunc::GetBaseAheadRunner(B::Base1, false), batter());
}

TEST_F(RunRules, OccupiedBaseIsNotTakenOver) {
    Add(P::ePP_RUNNER_1B);
    NewPitch();
    // The last argument chooses between taking the base and leaving it. The batter can't push out
    // the runner who holds first; the base becomes free only when that runner leaves.
    Offense().SetOnBaseRunner(B::Base1, P::ePP_BATTER, false, true);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base1), P::ePP_RUNNER_1B);
    Offense().SetOnBaseRunner(B::Base1, P::ePP_RUNNER_1B, false, false);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base1), P::ePP_NONE);
}

TEST_F(RunRules, RunnerBehindHeadingForTheSameBaseIsSentBack) {
    RunnerAI* first = Add(P::ePP_RUNNER_1B);
    RunnerAI* second = Add(P::ePP_RUNNER_2B);
    NewPitch();
    // He is freed from the force first, because a forced runner may not go back. He is then placed
    // at second with third as his target, the same base the runner ahead wants.
    first->isForce = false;
    first->targetBase = B::Base3;
    first->runState = D::RunTo3B;
    first->currentBase = B::Base2;
    EXPECT_TRUE(Offense().ForceBackRun_PrevRunner(P::ePP_RUNNER_2B, B::Base3));
    EXPECT_EQ(first->targetBase, B::Base2);
    // Nobody behind is heading for first, so there is no one to send back and the answer is false.
    EXPECT_FALSE(Offense().ForceBackRun_PrevRunner(P::ePP_RUNNER_2B, B::Base1));
    EXPECT_NE(second, nullptr);
}

}  // namespace
