/*
 * Places fielders, ball and runners by hand, has ExpectTime_Simple fill one entry per base for the
 * man with the ball, and checks those entries or the base picked from them. Order matters:
 * positions, owners, arm speeds and options are set before ExpectTime_Simple, because the choice
 * works from the times it leaves behind. Times are in seconds and lengths in metres. The expected
 * values rest on the fixture's equal arms and legs, so a change there shifts numbers here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/sim/core/Option.h"
#include "match/sim/core/Utility.h"
#include "tests/match/fielding/decisions/ExpectTimeFixture.h"

namespace expecttest {
namespace {

using S = DEFENSE_STATE_TYPE;

// The point d metres short of the base on the line from home plate to first.
Vector3 ShortOfFirst(float d) {
    const Vector3 first = Utility::GetBasePos(B::Base1);
    // Home plate is taken as the origin, so the normalised base position is the direction of the
    // run and d counts back from the bag.
    return first - first.normalized() * d;
}

bool Finite(const DBaseDefenseTimeInfo& e) {
    // RelayExpectTime is held to a weaker rule than the other times: it may be infinite, but not
    // NaN.
    return std::isfinite(e.StartTime) && std::isfinite(e.ActionStartTime) && std::isfinite(e.ReachTime) &&
           !std::isnan(e.RelayExpectTime);
}

// --- the base chosen for the situations of a play

TEST_F(ExpectTimeTest, GrounderToShortWithARunnerOnFirstTurnsTheDoublePlayThroughSecond) {
    Place(Fielder(P::ePP_2B), {3, 0, 37});
    Holds(P::ePP_SS);
    RunnerAI* batter = Runner(P::ePP_BATTER, ShortOfFirst(21.4f), 7, B::Base1, true);
    RunnerAI* first = Runner(P::ePP_RUNNER_1B, {13, 0, 24}, 8, B::Base2, true);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));

    DBaseDefenseTimeInfo* choice = Expect().SelectBestDefense_Situation(false, B::None);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Base, B::Base2);
    EXPECT_EQ(choice->Type, S::Throw);
    EXPECT_EQ(choice->Target, Fielder(P::ePP_2B));
    // The ball beats the covering second baseman, who takes it on the move as he gets there.
    EXPECT_TRUE(choice->ThrowTargetRunCatch);
    // The later of the two arrivals counts, here the fielder's: 3.35 / 5 + 0.1 is 0.77 s.
    EXPECT_NEAR(choice->ReachTime, 3.35f / 5 + 0.1f, 0.01f);
    EXPECT_TRUE(Expect().SetupDouble);
    EXPECT_EQ(Expect().SetupDoubleThrower, Fielder(P::ePP_2B));

    // The out at second is made; the pivot holds the ball on the bag and throws on to first.
    const float caught = choice->GetReachTime(defence->CurTime());
    defence->SetCurTime(caught);
    first->isOut = true;
    // The 5.4 m he gains at 7 m/s take 0.77 s, as long as the play at second took, so his position
    // fits the new clock.
    Move(batter, ShortOfFirst(16));
    DPlayer* pivot = Fielder(P::ePP_2B);
    Place(pivot, Utility::GetBasePos(B::Base2));
    // The catch is not played out, so the state, the catch record, the throw's target and the ball
    // holder are written by hand. They must agree on the pivot and on second base before
    // ExpectTime_Simple runs for him.
    pivot->State = S::ThrowCatch;
    DThrowCatchInfo& catchInfo = defence->THROW_CATCH_MANAGER()->Info;
    catchInfo.ReachTime = caught;
    catchInfo.TargetBase = B::Base2;
    catchInfo.OnBaseCatch = true;
    defence->THROW_MANAGER()->Info.TargetPos = Utility::GetBasePos(B::Base2);
    defence->SetBallHavePlayer(P::ePP_2B);
    Expect().ExpectTime_Simple(pivot);

    choice = Expect().SelectBestDefense_Situation(false, B::Base2);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Base, B::Base1);
    EXPECT_EQ(choice->Player, pivot);
    // He starts after the throw catch's delay and releases after the infield throw motion.
    EXPECT_FLOAT_EQ(choice->StartTime, caught + 0.15f);
    EXPECT_FLOAT_EQ(choice->ActionStartTime, caught + 0.15f + 0.4f);
    EXPECT_FALSE(Expect().SetupDouble);
}

// The scene matches the double-play test except for the out count, so the move from second to
// first comes from SetOutCount(2) alone.
TEST_F(ExpectTimeTest, WithTwoOutsTheSureOutAtFirstComesFirst) {
    Place(Fielder(P::ePP_2B), {3, 0, 37});
    Holds(P::ePP_SS);
    Runner(P::ePP_BATTER, ShortOfFirst(21.4f), 7, B::Base1, true);
    Runner(P::ePP_RUNNER_1B, {13, 0, 24}, 8, B::Base2, true);
    Info().SetOutCount(2);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));

    DBaseDefenseTimeInfo* choice = Expect().SelectBestDefense_Situation(false, B::None);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Base, B::Base1);
    EXPECT_FALSE(Expect().SetupDouble);
}

struct RollerCase {
    const char* name;
    float batterLeft;  // metres still to run at 9 m/s
    // False means that no play is chosen at all, not that the ball goes to another base.
    bool throwToFirst;
};

class SlowRoller : public ExpectTimeTest, public ::testing::WithParamInterface<RollerCase> {};

// The third baseman charges a slow roller; the throw needs 0.4 s of motion and 0.83 s of flight.
TEST_P(SlowRoller, ThrowsOnlyWhenTheFastBatterRunnerCanBeBeaten) {
    Place(Fielder(P::ePP_3B), {-5, 0, 9});
    Holds(P::ePP_3B);
    Runner(P::ePP_BATTER, ShortOfFirst(GetParam().batterLeft), 9, B::Base1, true);
    Expect().ExpectTime_Simple(Fielder(P::ePP_3B));
    DBaseDefenseTimeInfo* choice = Expect().SelectBestDefense_Situation(false, B::None);
    if (GetParam().throwToFirst) {
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->Base, B::Base1);
        EXPECT_EQ(choice->Type, S::Throw);
    } else {
        EXPECT_EQ(choice, nullptr);
    }
}

// At 9 m/s the batter-runner needs 0.9, 1.1 and 1.5 s against 1.23 s for the throw. The middle
// case shows that a throw 0.13 s late is still tried, while one 0.33 s late is not.
INSTANTIATE_TEST_SUITE_P(Cases, SlowRoller,
                         ::testing::Values(RollerCase{"BeatenByFar", 8.1f, false},
                                           RollerCase{"TightPlay", 9.9f, true},
                                           RollerCase{"ClearOut", 13.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TagUpCase {
    const char* name;
    float speed;  // of the runner tagging up at third, m/s
    // BaseH stands for a throw straight home, Relay for one to the cut-off man.
    B base;
};

class FlyToCentre : public ExpectTimeTest, public ::testing::WithParamInterface<TagUpCase> {};

// The centre fielder has caught a fly 60 m out; the runner on third tags up.
TEST_P(FlyToCentre, ThrowsHomeForTheClearOutElseToTheCutOffMan) {
    Holds(P::ePP_CF);
    // He is not forced, so he must be tagged and the tag time counts on top of the throw.
    Runner(P::ePP_RUNNER_3B, Utility::GetBasePos(B::Base3), GetParam().speed, B::BaseH, false);
    Expect().ExpectTime_Simple(Fielder(P::ePP_CF));
    DBaseDefenseTimeInfo* choice = Expect().SelectBestDefense_Situation(false, B::None);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Base, GetParam().base);
    EXPECT_EQ(choice->Type, S::Throw);
}

// The ball is home after about 2.89 s and the tag is ready at 3.34 s. Over a standard 27.4 m base
// path the slow runner needs 4.2 s and is clearly out, while the fast one needs 3.2 s and beats
// the tag.
INSTANTIATE_TEST_SUITE_P(Cases, FlyToCentre,
                         ::testing::Values(TagUpCase{"SlowRunnerIsThrownOutAtHome", 6.5f, B::BaseH},
                                           TagUpCase{"FastRunnerMakesItAThrowToTheCutOff", 8.5f, B::Relay}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExpectTimeTest, TheOutfieldThrowHomeTakesTheDeceleratedFlight) {
    Holds(P::ePP_CF);
    Expect().ExpectTime_Simple(Fielder(P::ePP_CF));
    const DBaseDefenseTimeInfo& home = *Expect().GetExpectDefense(B::BaseH);
    EXPECT_EQ(home.Type, S::Throw);
    // 60 m at 34 m/s losing 6 m/s^2: (34 - sqrt(34^2 - 2 * 6 * 60)) / 6 s, after 0.7 s of motion.
    const float flight = (34 - std::sqrt(34.0f * 34 - 720)) / 6;
    EXPECT_FLOAT_EQ(home.ActionStartTime, 0.7f);
    // The root of 436 is about 20.9, which gives 2.19 s of flight and 2.89 s in all. At a constant
    // 34 m/s the flight would take only 1.76 s, far outside the tolerance.
    EXPECT_NEAR(home.ReachTime, 0.7f + flight, 1e-4f);
    // A runner who must be tagged faces the tag-ready time on top; a forced one does not.
    EXPECT_NEAR(home.GetReachTimeFromNow(0, false) - home.GetReachTimeFromNow(0, true), 0.45f, 1e-5f);
}

TEST_F(ExpectTimeTest, ThreeOutsChooseNothing) {
    Holds(P::ePP_SS);
    Runner(P::ePP_BATTER, ShortOfFirst(20), 7, B::Base1, true);
    Info().SetOutCount(3);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    EXPECT_EQ(Expect().SelectBestDefense_Situation(false, B::None), nullptr);
    EXPECT_EQ(Expect().SelectBestDefense_General(), nullptr);
    // The result is also kept in BestDefense, which has to agree with the null return values.
    EXPECT_EQ(Expect().BestDefense, B::None);
}

// The entry is filled by hand to get an exact tie: 8 m at 8 m/s is 1 s, the same as ReachTime.
// CheckBestDefenseBase then returns the base as a tight candidate and leaves BestDefense alone. At
// 0.99 s the ball is first, so the base goes into BestDefense and the return value is None. The
// tie is checked first, while BestDefense is still None.
TEST_F(ExpectTimeTest, EqualTimesAreATightPlayNotAClearOut) {
    Runner(P::ePP_BATTER, ShortOfFirst(8), 8, B::Base1, true);
    DBaseDefenseTimeInfo& first = *Expect().GetExpectDefense(B::Base1);
    first.Type = S::Throw;
    first.ReachTime = 1;
    EXPECT_EQ(Expect().CheckBestDefenseBase(B::Base1, B::None, true), B::Base1);
    EXPECT_EQ(Expect().BestDefense, B::None);
    first.ReachTime = 0.99f;
    EXPECT_EQ(Expect().CheckBestDefenseBase(B::Base1, B::None, true), B::None);
    EXPECT_EQ(Expect().BestDefense, B::Base1);
}

TEST_F(ExpectTimeTest, TheGeneralChoicePrefersTheLeadRunner) {
    Holds(P::ePP_SS);
    Place(Fielder(P::ePP_2B), Utility::GetBasePos(B::Base2));
    // With 25 m left at 7 m/s he needs 3.57 s, so first is a possible out as well and the chooser
    // has a real preference to show.
    Runner(P::ePP_BATTER, ShortOfFirst(25), 7, B::Base1, true);
    Runner(P::ePP_RUNNER_1B, {10, 0, 29}, 7, B::Base2, true);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    ASSERT_NE(Expect().SelectBestDefense_General(), nullptr);
    EXPECT_EQ(Expect().BestDefense, B::Base2);
}

// --- the holder who owns the base

struct OwnerCase {
    const char* name;
    float offBase;  // metres the holder stands from second base
    bool forced;
    S type;
    // The expected ReachTime in seconds.
    float reach;
};

class OwnerAtTheBase : public ExpectTimeTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnerAtTheBase, TagsOrWalksToTheBag) {
    const OwnerCase& c = GetParam();
    Place(Fielder(P::ePP_2B), Utility::GetBasePos(B::Base2) + Vector3{c.offBase, 0, 0});
    Holds(P::ePP_2B);
    Runner(P::ePP_RUNNER_1B, {9, 0, 30}, 8, B::Base2, c.forced);
    Expect().ExpectTime_Simple(Fielder(P::ePP_2B));
    const DBaseDefenseTimeInfo& second = *Expect().GetExpectDefense(B::Base2);
    EXPECT_EQ(second.Type, c.type);
    EXPECT_FLOAT_EQ(second.ReachTime, c.reach);
    EXPECT_EQ(second.RunForTag, c.type == S::RunToBase);
    if (c.type == S::Tag) {
        // A Tag entry already holds the 0.45 s tag time in ReachTime, so it must not be added
        // again for an unforced runner, which would give 0.9 s.
        EXPECT_FLOAT_EQ(second.GetReachTimeFromNow(0, false), 0.45f);
    }
}

// Half a metre off still counts as on the bag. At 5 m an unforced runner makes the holder go to
// the bag, which takes 2 s, while a forced one gets the 0.45 s tag from the same spot.
INSTANTIATE_TEST_SUITE_P(Cases, OwnerAtTheBase,
                         ::testing::Values(OwnerCase{"OnTheBagTags", 0.5f, false, S::Tag, 0.45f},
                                           OwnerCase{"FiveMetresOffWalksToTag", 5, false, S::RunToBase, 2},
                                           OwnerCase{"AForcedRunnerIsTaggedWherever", 5, true, S::Tag,
                                                     0.45f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- passing the ball: run, toss, throw, relay

TEST_F(ExpectTimeTest, UnderTwoMetresTheHolderRuns) {
    Place(Fielder(P::ePP_SS), Utility::GetBasePos(B::Base2) + Vector3{-1.5f, 0, 0});
    Place(Fielder(P::ePP_2B), Utility::GetBasePos(B::Base2));
    Holds(P::ePP_SS);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    const DBaseDefenseTimeInfo& second = *Expect().GetExpectDefense(B::Base2);
    EXPECT_EQ(second.Type, S::RunToBase);
    // For a run the Target is the holder himself, even though the base's owner already stands on
    // the bag.
    EXPECT_EQ(second.Target, Fielder(P::ePP_SS));
}

TEST_F(ExpectTimeTest, SixMetresFromACoveredBaseIsATossUnlessTossesAreOff) {
    Place(Fielder(P::ePP_SS), Utility::GetBasePos(B::Base2) + Vector3{-6, 0, 0});
    Place(Fielder(P::ePP_2B), Utility::GetBasePos(B::Base2));
    Holds(P::ePP_SS);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    const DBaseDefenseTimeInfo& second = *Expect().GetExpectDefense(B::Base2);
    EXPECT_EQ(second.Type, S::Throw);
    EXPECT_TRUE(second.Toss);
    EXPECT_TRUE(second.CancelDelay);
    EXPECT_FLOAT_EQ(second.ActionStartTime, 0.5f);
    EXPECT_FLOAT_EQ(second.ReachTime, 0.5f + 0.55f);

    // The flag shows once the table is filled again: without tosses he carries the ball the 6 m
    // instead of making a full throw.
    Instance::OPTION()->AddFlag(Option::Flag::Disable_Toss, true);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    EXPECT_EQ(Expect().GetExpectDefense(B::Base2)->Type, S::RunToBase);
}

// At 25 m/s, losing 6 m/s^2, the ball stops after 625 / 12, about 52 m, so it cannot get home but
// does reach the cut-off man some 37 m away. The entry for home then describes the first leg, with
// the relay's Base, Target and ReachTime, and RelayExpectTime holds the arrival at home.
TEST_F(ExpectTimeTest, AnOutfieldThrowThatStopsShortGoesThroughTheRelayMan) {
    DPlayer* left = Fielder(P::ePP_LF);
    left->Base_Throw_Speed = 25;  // 81 m home needs 31 m/s against the deceleration
    const Vector3 cutOff{-16, 0, 42};
    Place(Fielder(P::ePP_SS), cutOff);
    Own(B::Relay, P::ePP_SS);
    Holds(P::ePP_LF);
    Expect().ExpectTime_Simple(left);
    const DBaseDefenseTimeInfo& relay = *Expect().GetExpectDefense(B::Relay);
    const DBaseDefenseTimeInfo& home = *Expect().GetExpectDefense(B::BaseH);
    EXPECT_EQ(relay.Type, S::Throw);
    EXPECT_EQ(home.Type, S::ThrowToRelay);
    EXPECT_EQ(home.Base, B::Relay);
    EXPECT_EQ(home.Target, Fielder(P::ePP_SS));
    EXPECT_FLOAT_EQ(home.ReachTime, relay.ReachTime);
    // The relay man's own throw home, after his motion and the catch delay.
    const float d = cutOff.magnitude();
    // The cut-off man stands 44.9 m from home and still has the usual 34 m/s, so his leg takes (34
    // - 24.8) / 6, about 1.53 s.
    const float onward = (34 - std::sqrt(34.0f * 34 - 2 * 6 * d)) / 6;
    EXPECT_NEAR(home.RelayExpectTime, relay.StartTime + relay.ReachTime + onward + 0.7f + 0.15f, 1e-4f);
    // For a throw that stops short the value under the root is negative, which would give NaN, so
    // the whole table is checked.
    for (const DBaseDefenseTimeInfo& entry : Expect().TimeExpectPerBase) EXPECT_TRUE(Finite(entry));
}

TEST_F(ExpectTimeTest, AnInfielderWhoseThrowStopsShortRunsTheBall) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    // At 10 m/s the ball stops after 100 / 12, about 8.3 m, far short of home.
    shortstop->Base_Throw_Speed = 10;
    Holds(P::ePP_SS);
    Expect().ExpectTime_Simple(shortstop);
    const DBaseDefenseTimeInfo& home = *Expect().GetExpectDefense(B::BaseH);
    EXPECT_EQ(home.Type, S::RunToBase);
    // Index 5 is the shortstop, as the array starts at role 1. His 34.5 m at 7 m/s take 4.93 s.
    EXPECT_NEAR(home.ReachTime, Vector3::Distance(kAlignment[5], {}) / 7, 1e-4f);
    for (const DBaseDefenseTimeInfo& entry : Expect().TimeExpectPerBase) EXPECT_TRUE(Finite(entry));
}

TEST_F(ExpectTimeTest, ABaseWithoutAnOwnerStaysCleared) {
    // SetUp gave third base an owner, so he is taken off before the table is filled.
    defence->FIELD_FORMATION_MANAGER()->SetBaseOwner(B::Base3, nullptr);
    Holds(P::ePP_SS);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    EXPECT_EQ(Expect().GetExpectDefense(B::Base3)->Type, S::None);
    // The runners see no defence at a base where no play is planned.
    EXPECT_EQ(Expect().GetExpectTimeFromNow(3, false), DTimeExpectManager::kNever);
    EXPECT_EQ(Expect().GetExpectTime(3), DTimeExpectManager::kNever);
    EXPECT_LT(Expect().GetExpectTimeFromNow(2, false), 5);
    // Bases outside the table have defined answers: None gives a null pointer, and the numbers 0
    // and 9 give kNever.
    EXPECT_EQ(Expect().GetExpectDefense(B::None), nullptr);
    EXPECT_EQ(Expect().GetExpectTime(0), DTimeExpectManager::kNever);
    EXPECT_EQ(Expect().GetExpectTimeFromNow(9, false), DTimeExpectManager::kNever);
}

TEST_F(ExpectTimeTest, ALongThrowBouncesAtTheChanceOfItsLength) {
    for (B base : {B::Base1, B::Base2, B::Base3, B::Relay}) Own(base, P::ePP_NONE);
    Place(Fielder(P::ePP_CF), {0, 0, 55});
    Holds(P::ePP_CF);
    int bounces = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        // Fixed seeds make the count repeatable. Of 400 throws 65 percent is 260, and the margin
        // of 40 is about four standard deviations of 9.5.
        engine::Random::InitState(static_cast<uint32_t>(seed));
        Expect().ExpectTime_Simple(Fielder(P::ePP_CF));
        bounces += Expect().GetExpectDefense(B::BaseH)->ThrowBound ? 1 : 0;
    }
    // 30 percent at 40 m rising to 100 at 70: 65 at 55 m.
    EXPECT_NEAR(bounces, 260, 40);
}

TEST_F(ExpectTimeTest, WhileAFlyIsInTheAirTheRunnersCountFromTheCatch) {
    Holds(P::ePP_CF);
    Expect().ExpectTime_Simple(Fielder(P::ePP_CF));
    const float fromNow = Expect().GetExpectTimeFromNow(4, false);
    DHitCatchManager& hitCatch = *defence->HIT_CATCH_MANAGER();
    hitCatch.Info.emplace();
    hitCatch.Info->IsFly = true;
    hitCatch.Info->Time = 3;
    hitCatch.SetupDone = true;
    // SetupDone without PlayDone means that the catch is still to come. The 3 s until then come
    // off the 3.34 s for home and leave 0.34 s, as the runners cannot go earlier. Once PlayDone is
    // set, the full time counts again.
    EXPECT_NEAR(Expect().GetExpectTimeFromNow(4, false), fromNow - 3, 1e-5f);
    hitCatch.PlayDone = true;
    EXPECT_NEAR(Expect().GetExpectTimeFromNow(4, false), fromNow, 1e-5f);
}

TEST_F(ExpectTimeTest, ResetForgetsTheTableAndTheDoublePlay) {
    Holds(P::ePP_SS);
    Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
    // The double-play fields are set by hand so that Reset has something to clear.
    Expect().SetupDouble = true;
    Expect().SetupDoubleThrower = Fielder(P::ePP_2B);
    Expect().Reset();
    for (const DBaseDefenseTimeInfo& entry : Expect().TimeExpectPerBase) EXPECT_EQ(entry.Type, S::None);
    EXPECT_FALSE(Expect().SetupDouble);
    EXPECT_EQ(Expect().SetupDoubleThrower, nullptr);
    EXPECT_EQ(Expect().StartTime, DTimeExpectManager::kNever);
}

// ReachTime counts from StartTime, so a release 0.2 s later turns 1.5 into 1.7 and the arrival
// into 1 + 1.7 = 2.7. With OnIdle set, the time passed in takes the place of StartTime: 2 + 1.7 =
// 3.7.
TEST(BaseDefenseTimeInfo, ALaterReleaseMovesTheArrival) {
    DBaseDefenseTimeInfo entry;
    entry.StartTime = 1;
    entry.ActionStartTime = 1.4f;
    entry.ReachTime = 1.5f;
    entry.ReCalcBallStartTime(1.6f);
    EXPECT_FLOAT_EQ(entry.ActionStartTime, 1.6f);
    EXPECT_FLOAT_EQ(entry.GetReachTime(0), 2.7f);
    entry.OnIdle = true;
    EXPECT_FLOAT_EQ(entry.GetReachTime(2), 3.7f);
}

}  // namespace
}  // namespace expecttest
