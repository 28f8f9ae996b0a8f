/*
 * Checks which order each runner gets when the situation changes: batted balls, catches, walks,
 * home runs, steals, pick-offs, strikeouts and the end of a turn. A test places runners on bases,
 * writes the situation into the shared match info, calls one handler and reads the runners' state,
 * target base and flags. Orders take effect in the handler call itself, so many tests pass no time
 * at all; those about delays or movement step the clock with Run. The situation has to be written
 * before the handler is called, since the same call gives different orders for different outs, hit
 * types or distances.
 */
#include <gtest/gtest.h>

#include "OffenceFixture.h"
#include "engine/GameObject.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/StealType.h"

namespace {

using namespace offencetest;
using B = MBaseType;
using S = runnerState;
using D = runDirection;
using C = HITBALL_CATCH_TYPE;

// Which bases hold a runner, as the cases name them.
struct Bases {
    bool first, second, third;
};

class SituationHandlers : public OffenceTest {
  protected:
    // The batter is present in every test, so Place has to add just the runners on base.
    void SetUp() override {
        OffenceTest::SetUp();
        batter = Add(P::ePP_BATTER);
    }
    // Runners are added before NewPitch so that they are part of the pitch it opens. A base left
    // out keeps a null entry in r, which the callers must skip or avoid.
    void Place(Bases bases) {
        if (bases.first) r[1] = Add(P::ePP_RUNNER_1B);
        if (bases.second) r[2] = Add(P::ePP_RUNNER_2B);
        if (bases.third) r[3] = Add(P::ePP_RUNNER_3B);
        NewPitch();
    }
    // The play starts on a batted ball of the type with the outs.
    void Hit(C type, int outs, bool foul = false) {
        // The outs and the hit type are stored before the handler runs because they decide the
        // orders: a runner on second goes back on a grounder with none out but runs on one with
        // two outs.
        Info().SetHit(true);
        Info().SetFoul(foul);
        Info().SetHitBallCatchType(type);
        Info().SetOutCount(outs);
        Offense().OnHitRunnerState(foul);
    }
    RunnerAI* batter = nullptr;
    // Indexed by base number, so r[1] is the runner who started on first. Slot 0 is never filled.
    // The index stays with the runner's starting base even after his role changes.
    RunnerAI* r[4] = {};
};

struct HitCase {
    const char* name;
    Bases bases;
    C type;
    int outs;
    S expected[4];  // slots 1-3; none where the base is empty
};

class HitOrders : public SituationHandlers, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitOrders, EachRunnerGetsHisOrder) {
    const HitCase c = GetParam();
    Place(c.bases);
    Hit(c.type, c.outs);
    // The three flags add up to the expected number, and the batter isn't part of it: the case
    // with empty bases expects 0 although he has been added.
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::normal),
              c.bases.first + c.bases.second + c.bases.third);
    for (int slot = 1; slot < 4; ++slot) {
        if (!r[slot]) continue;
        EXPECT_EQ(r[slot]->currState, c.expected[slot]) << c.name << " slot " << slot;
        if (c.expected[slot] == S::run) {
            // A running order goes one base on, whatever the hit. From slot 3 the target is number
            // 4, which stands for home.
            EXPECT_EQ(static_cast<int>(r[slot]->targetBase), slot + 1) << c.name << " slot " << slot;
        }
    }
}

// Short names keep the table below readable. N fills slot 0 and the empty bases and is never
// compared, since the loop skips slots without a runner.
constexpr S N = S::none, W = S::returnbase, R = S::run, T = S::tagup, H = S::halfway;
// Neighbouring cases differ in one respect to show what decides the order. With runners on first
// and third, an easy grounder sends the man on third back with none out but home with one out.
// With the bases loaded he runs even with none out, because he is forced. On a deep fly he tags up
// while the others go halfway, and with two outs a fly sends everyone.
INSTANTIATE_TEST_SUITE_P(
    Bases, HitOrders,
    ::testing::Values(
        HitCase{"single, empty", {false, false, false}, C::OutfieldHit_Short, 0, {N, N, N, N}},
        HitCase{"single, first", {true, false, false}, C::OutfieldHit_Short, 0, {N, R, N, N}},
        HitCase{"single, first and third", {true, false, true}, C::InfieldGroundHit, 1, {N, R, N, R}},
        HitCase{"single, loaded", {true, true, true}, C::OutfieldHit_Long, 2, {N, R, R, R}},
        HitCase{"grounder, first", {true, false, false}, C::EasyInfieldGround, 0, {N, R, N, N}},
        HitCase{"grounder, first and third", {true, false, true}, C::EasyInfieldGround, 0, {N, R, N, W}},
        HitCase{
            "grounder, first and third, one out", {true, false, true}, C::EasyInfieldGround, 1, {N, R, N, R}},
        HitCase{"grounder, second", {false, true, false}, C::HardInfieldGround, 0, {N, N, W, N}},
        HitCase{"grounder, loaded", {true, true, true}, C::EasyInfieldGround, 0, {N, R, R, R}},
        HitCase{"grounder, second, two outs", {false, true, false}, C::EasyInfieldGround, 2, {N, N, R, N}},
        HitCase{"deep fly, loaded", {true, true, true}, C::HardOutfieldFly, 0, {N, H, H, T}},
        HitCase{"deep fly, first and third", {true, false, true}, C::EasyOutfieldFly_Long, 1, {N, H, N, T}},
        HitCase{"infield fly, first", {true, false, false}, C::EasyInfieldFly, 0, {N, W, N, N}},
        HitCase{"fly, loaded, two outs", {true, true, true}, C::EasyInfieldFly, 2, {N, R, R, R}}));

TEST_F(SituationHandlers, InfieldFlyHoldsEveryRunnerAndWithdrawsRunning) {
    Place({true, true, false});
    Hit(C::EasyInfieldFly, 0);
    EXPECT_TRUE(Offense().isTagupScene);
    for (int slot : {1, 2}) {
        EXPECT_TRUE(r[slot]->isCatchHold);
        EXPECT_TRUE(r[slot]->isMustReturn);
        EXPECT_FALSE(r[slot]->isEnableRun);
    }
    // Caught on an infield fly: every runner leaves the hold, not only the lead runner.
    Info().IsInfieldFly = true;
    // The infield-fly flag must be set before the catch is reported. The runner on first, barred
    // from running while the ball was in the air, may run again once it is caught.
    Offense().OnCatchRunnerState(true);
    EXPECT_FALSE(r[1]->isCatchHold);
    EXPECT_FALSE(r[2]->isCatchHold);
    EXPECT_TRUE(r[1]->isEnableRun);
}

TEST_F(SituationHandlers, CaughtDeepFlySendsTheHalfwayRunnerBack) {
    Place({true, false, true});
    Hit(C::HardOutfieldFly, 0);
    ASSERT_EQ(r[1]->currState, S::halfway);
    // A second of movement takes the runner off first, so that the catch finds him on his way and
    // has to turn him round.
    Run(1);
    Offense().OnCatchRunnerState(true);
    EXPECT_EQ(r[1]->currState, S::halfway_return);
    EXPECT_FALSE(r[3]->isCatchHold);
}

TEST_F(SituationHandlers, FoulFlyMakesTheBatterWaitAndStopsTheStealer) {
    Place({true, false, false});
    AIFunc::SetStealState(P::ePP_RUNNER_1B, true, 0.2f);
    // The steal has a 0.2 s delay, so after 0.5 s he has been running for about 0.3 s. The
    // assertion below makes sure that the foul really interrupts a run.
    Run(0.5f);
    ASSERT_EQ(r[1]->currState, S::run);
    Hit(C::EasyInfieldFly, 0, true);
    EXPECT_TRUE(batter->isJudgeResultWait);
    EXPECT_EQ(r[1]->currState, S::movestop);
    // Stopping also takes back the target: he was heading for second and now belongs to first
    // again.
    EXPECT_EQ(r[1]->targetBase, B::Base1);
}

TEST_F(SituationHandlers, PitchNotHitSendsEveryRunnerBack) {
    Place({true, true, false});
    Info().SetHit(false);
    Info().SetHitBallCatchType(C::None);
    Offense().OnHitRunnerState(false);
    EXPECT_EQ(r[1]->currState, S::returnbase);
    EXPECT_EQ(r[2]->currState, S::returnbase);
}

TEST_F(SituationHandlers, WalkAdvancesOnlyForcedRunners) {
    Place({true, false, true});
    // With second empty, only the runner on first is pushed by the batter. He is put on second at
    // once, without time passing, and the man on third keeps his base and doesn't score.
    AIFunc::OnBaseOnBalls(false);
    EXPECT_EQ(r[1]->targetBase, B::Base2);
    EXPECT_EQ(r[1]->runState, D::OnBase2B);
    EXPECT_TRUE(r[1]->isBaseReach);
    EXPECT_EQ(r[3]->targetBase, B::Base3);
    EXPECT_FALSE(r[3]->isScore);
}

TEST_F(SituationHandlers, WalkWithTheBasesLoadedScoresTheRunnerOnThird) {
    Place({true, true, true});
    AIFunc::OnBaseOnBalls(false);
    // Here the force reaches all the way round: the batter pushes first, first pushes second and
    // second pushes third home.
    EXPECT_TRUE(r[3]->isScore);
    EXPECT_EQ(r[2]->runState, D::OnBase3B);
}

// Ball four runs no steal play: a stealer nothing forces would take the base free and unrecorded.
TEST_F(SituationHandlers, StealerWithFirstEmptyGoesBackOnAWalkAndOnAHitByPitch) {
    Place({false, true, false});
    AIFunc::SetStealState(P::ePP_RUNNER_2B, true, 0.3f);
    // Half a second is longer than the 0.3 s delay, so the runner is due to have left second when
    // the walk is given. First is empty, so nothing forces him on.
    Run(0.5f);
    AIFunc::OnBaseOnBalls(false);
    EXPECT_EQ(r[2]->targetBase, B::Base2);
    // The second call covers the hit by pitch, and repeats the award on a runner already sent
    // back: his target must stay second.
    AIFunc::OnBaseOnBalls(true);
    EXPECT_EQ(r[2]->targetBase, B::Base2);
}

TEST_F(SituationHandlers, GroundRuleDoublePlacesEveryone) {
    Place({true, true, true});
    // Everyone moves exactly two bases: the runners on second and third score, the one on first
    // stops at third and the batter gets second.
    AIFunc::OnGroundDouble();
    EXPECT_TRUE(r[3]->isScore);
    EXPECT_TRUE(r[2]->isScore);
    EXPECT_EQ(r[1]->targetBase, B::Base3);
    EXPECT_EQ(r[1]->runState, D::OnBase3B);
    EXPECT_EQ(batter->targetBase, B::Base2);
    EXPECT_EQ(batter->runState, D::OnBase2B);
}

TEST_F(SituationHandlers, HomeRunScoresEveryone) {
    Place({true, false, false});
    AIFunc::OnHomerun();
    EXPECT_TRUE(r[1]->isScore);
    EXPECT_TRUE(batter->isScore);
    EXPECT_EQ(batter->runState, D::OnBaseH);
    // The batter ends in the wait state at home, not running, because the handler places him
    // without playing out the trot.
    EXPECT_EQ(batter->currState, S::wait);
}

TEST_F(SituationHandlers, ShortHomeRunTagsUpFirst) {
    Place({false, false, true});
    // The hit distance decides the order on a home run: at 110 the man on third tags up first, at
    // 140 he runs at once. NewPitch between the two clears the first play, so the second order
    // doesn't build on it.
    Info().SetHitDistance(110);
    Hit(C::HomeRun, 0);
    EXPECT_EQ(r[3]->currState, S::tagup);
    Info().SetHitDistance(140);
    NewPitch();
    Hit(C::HomeRun, 0);
    EXPECT_EQ(r[3]->currState, S::run);
}

TEST_F(SituationHandlers, TurnEndMovesRunnersToTheSlotsOfTheirBases) {
    Place({true, false, false});
    Hit(C::OutfieldHit_Short, 0);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    // No time has passed since the orders, so the new slots follow the bases the runners were sent
    // to and not where they stand. The hit already sent the runner on first to second; the batter
    // needs his explicit order to first.
    AIFunc::OnTurnEnd();
    EXPECT_EQ(Offense().GetRunner(P::ePP_RUNNER_2B), r[1]);
    EXPECT_EQ(Offense().GetRunner(P::ePP_RUNNER_1B), batter);
    EXPECT_EQ(Offense().GetRunner(P::ePP_BATTER), nullptr);
    EXPECT_EQ(batter->playerRole(), P::ePP_RUNNER_1B);
    // The scene object is renamed along with the role, so a lookup by name finds the player in his
    // new slot.
    EXPECT_EQ(batter->model()->gameObject->name(), "ePP_RUNNER_1B");
}

TEST_F(SituationHandlers, TurnEndWithThreeOutsChangesNoRoles) {
    Place({true, false, false});
    Info().SetOutCount(3);
    // After the third out the runner keeps his old slot, as the turn doesn't carry on with him.
    AIFunc::OnTurnEnd();
    EXPECT_EQ(Offense().GetRunner(P::ePP_RUNNER_1B), r[1]);
}

TEST_F(SituationHandlers, StealStartsAfterItsDelay) {
    Place({true, false, false});
    // The steal and its delay have to be in the match info before the pitcher starts his motion,
    // because that call turns them into the runner's state.
    Info().SetIsSteal(StealType::Base1ToBase2, true);
    Info().SetStealDelayTime(StealType::Base1ToBase2, 0.4f);
    AIFunc::OnPitcherThrowMotionStart(false);
    EXPECT_TRUE(Offense().isStealScene());
    EXPECT_EQ(r[1]->currState, S::steal);
    EXPECT_FLOAT_EQ(r[1]->stealDelay, 0.4f);
    EXPECT_FALSE(r[1]->isForce);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base2), P::ePP_RUNNER_1B);
    // The two steps straddle the 0.4 s delay: at 0.3 s the runner still waits in the steal state,
    // and at 0.5 s he is running for second.
    Run(0.3f);
    EXPECT_EQ(r[1]->currState, S::steal);
    Run(0.2f);
    EXPECT_EQ(r[1]->currState, S::run);
    EXPECT_TRUE(r[1]->isSteal);
    EXPECT_EQ(r[1]->targetBase, B::Base2);
}

TEST_F(SituationHandlers, RunnerBehindAStayingRunnerDoesNotSteal) {
    Place({true, true, false});
    Info().SetIsSteal(StealType::Base1ToBase2, true);
    AIFunc::OnPitcherThrowMotionStart(false);
    EXPECT_EQ(r[1]->currState, S::lead);
    // The refused steal is also withdrawn from the match info, so later code that asks for it
    // doesn't see a steal that never starts.
    EXPECT_FALSE(Info().GetIsSteal(StealType::Base1ToBase2));
    EXPECT_EQ(r[2]->currState, S::lead);
}

TEST_F(SituationHandlers, LeadDistanceFromTheTableAndTheAttribute) {
    Place({true, false, false});
    SetRunner(DefaultRunnerConstType::BaseLeadOffDistance, 3.5f);
    r[1]->GetActor()->actorAttrib.SetPositionStat(ActorAttributeType::R_AddDist_Lead, 0.5f);
    AIFunc::SetAILeadPosition(1);
    // The lead is the table distance plus the runner's own addition: 3.5 + 0.5 = 4.
    EXPECT_FLOAT_EQ(r[1]->leadEndPosition, 4);
}

struct LeadCase {
    float speed;
    int outs;
    bool expected;
    int leadIdx;
};

class SecondLead : public SituationHandlers, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(SecondLead, BySpeedAndSituation) {
    const LeadCase c = GetParam();
    RunnerAI* first = Add(P::ePP_RUNNER_1B, c.speed);
    first->GetActor()->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, c.speed);
    Info().SetOutCount(c.outs);
    int leadIdx = 0;
    EXPECT_EQ(first->CheckSecondLead(leadIdx), c.expected) << c.speed;
    // The index is compared only where a second lead is expected; for a refusal its value isn't
    // part of the contract.
    if (c.expected) {
        EXPECT_EQ(leadIdx, c.leadIdx) << c.speed;
    }
}

// The speeds sit on both sides of each limit: 6.5 gets no second lead, 6.6 and 6.8 get index 2,
// and 6.81 gets index 3. With two outs even 6.0 is enough for index 2.
INSTANTIATE_TEST_SUITE_P(Speeds, SecondLead,
                         ::testing::Values(LeadCase{6.5f, 0, false, 0}, LeadCase{6.6f, 0, true, 2},
                                           LeadCase{6.8f, 0, true, 2}, LeadCase{6.81f, 0, true, 3},
                                           LeadCase{6.0f, 2, true, 2}));

TEST_F(SituationHandlers, PickOffHoldsTheRunnerOfTheBase) {
    Place({true, true, false});
    AIFunc::OnHold_RunnerSet();
    EXPECT_EQ(r[1]->currState, S::lead);
    // HoldBase picks out the runner the throw is aimed at. He goes into the hold state, while the
    // runner on second is simply sent back, so the base must be set before the call.
    Info().HoldBase = B::Base1;
    AIFunc::OnHold_RunnerRun();
    EXPECT_EQ(r[1]->currState, S::hold);
    EXPECT_EQ(r[2]->currState, S::returnbase);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), P::ePP_RUNNER_1B);
}

struct HoldCase {
    const char* name;
    float defenceReach;  // s until the defence's play at second; negative: none planned
    float chance;        // the reverse-return percentage
    bool turnsBack;
};

class StealOnHold : public SituationHandlers, public ::testing::WithParamInterface<HoldCase> {};

// A runner stealing second when the pitcher throws to first: he keeps going unless his way back
// is slower than the tag there and his reverse-return chance comes up.
TEST_P(StealOnHold, TurnsBackOnlyWhenTheWayBackIsTooSlowAndTheChanceComesUp) {
    const HoldCase c = GetParam();
    Place({true, false, false});
    SetRunner(DefaultRunnerConstType::Steal_ReverseReturn_Protage, c.chance);
    SetRunner(DefaultRunnerConstType::Steal_ReverseReturn_Delay, 0.5f);
    // A negative reach leaves the defence without a plan for second. Otherwise a throw is planted
    // there by hand, so the time of the tag is known and needs no fielders.
    if (c.defenceReach >= 0) {
        DBaseDefenseTimeInfo* play =
            Instance::DEFENSE_MANAGER()->TIME_EXPECT_MANAGER()->GetExpectDefense(B::Base2);
        play->Type = DEFENSE_STATE_TYPE::Throw;
        play->OnIdle = true;
        play->ReachTime = c.defenceReach;
    }
    Info().SetIsSteal(StealType::Base1ToBase2, true);
    AIFunc::OnPitcherThrowMotionStart(false);
    // Long enough for the runner to be well off first, so that going back takes real time to
    // compare with the tag.
    Run(1.5f);
    ASSERT_TRUE(r[1]->isSteal);
    ASSERT_EQ(r[1]->targetBase, B::Base2);
    Info().HoldBase = B::Base1;
    AIFunc::OnHold_RunnerRun();
    EXPECT_EQ(r[1]->targetBase, c.turnsBack ? B::Base1 : B::Base2) << c.name;
    RunUntilReach(r[1]);
    EXPECT_EQ(r[1]->currentBase, c.turnsBack ? B::Base1 : B::Base2) << c.name;
    EXPECT_FALSE(r[1]->isSteal) << c.name;
    // Once he has reached a base the steal is over, so asking again must give no even with a
    // chance of 100.
    EXPECT_EQ(AIFunc::IsReverseReturnOnHold(r[1], false), false);
}

// Chances of 100 and 0 take the luck out of the percentage roll. A tag 20 s away leaves time to
// get back, so he goes on in spite of the full chance; at 0.1 s the way back is too slow and the
// chance alone decides.
INSTANTIATE_TEST_SUITE_P(Plays, StealOnHold,
                         ::testing::Values(HoldCase{"no play planned", -1, 100, false},
                                           HoldCase{"tag far off", 20, 100, false},
                                           HoldCase{"tag near, chance up", 0.1f, 100, true},
                                           HoldCase{"tag near, no chance", 0.1f, 0, false}));

TEST_F(SituationHandlers, StrikeOutForTheThirdOutSendsRunnersOff) {
    Place({true, false, false});
    Info().SetOutCount(3);
    AIFunc::OnStrikeOut();
    // The runner leaves as soon as the strikeout makes the third out. The batter is checked after
    // the change of inning.
    EXPECT_EQ(r[1]->currState, S::moveDugout);
    AIFunc::OnChangeInning();
    EXPECT_EQ(batter->currState, S::moveDugout);
}

}  // namespace
