/*
 * Checks how the receiver of a throw is set up: when he catches, with which motion, and what is
 * written into his player state. The fixture loads small motion and rule tables, lets the
 * shortstop's throw be planned by the expected-time code, and hands the resulting entry to the
 * catch manager. Other tests enter through the rounding toss or a received packet, which skip that
 * planning. The order matters: tables first, then player positions and runners, then the plan,
 * then the catch.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Resources.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/Utility.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tests/match/fielding/decisions/ExpectTimeFixture.h"

namespace expecttest {
namespace {

using S = DEFENSE_STATE_TYPE;
using D = DEFENSE_DIRECTION;

// Catch motions: 1 (the net fall-back), 2 (default), 1001 (rounding), 3 (on the bag at first,
// facing the line from second), 11 (the same turned away), 4 (tag ready), 5 (double-play pivot),
// 6 (relay), 9 (toss), 10 (on the run), 12 (the runner is close: under 0.5 s behind the ball).
const char* kCatchInfo =
    "1,Net,0.8,0.25,0,0,0,0,0,0,0,0\n"
    "2,Default,0.8,0.25,0,0,0,0,0,0,0,0\n"
    "1001,Rounding,0.7,0.2,1,0,0,0,0,0,0,0\n"
    "3,Stretch,0.9,0.2,0,1,0,1,0,0,0.6,1\n"
    "11,StretchBack,0.95,0.25,0,1,0,1,0,0,-0.4,1\n"
    "4,TagReady,0.85,0.15,0,0,0,1,0,-0.3,0.3,1\n"
    "5,Pivot,0.7,0.1,0,0,1,0,0,0,0,0\n"
    "6,Relay,0.75,0.15,0,0,1,0,0,0,0,0\n"
    "9,Toss,0.6,0.1,0,0,1,0,0,0,0,0\n"
    "10,Run,0.8,0.2,1,0,0,0,0,0,0,0\n"
    "12,Close,0.8,0.3,0,0,0,0,0,0,0,0\n";
// Each row holds a rule number, the motion it gives, its rank, the number of conditions, and then
// that many name and value pairs. Lower ranks win, and the last row has no conditions, so it takes
// whatever is left. The two rows for first base can share rank 4 because front and back exclude
// each other. The 500 is in milliseconds, the 0.5 s named above.
const char* kCatchRules =
    "1,9,1,1,TossCatch,1\n"
    "2,5,2,2,DoublePlay2B,1,OnBaseCatch,1\n"
    "3,6,3,1,Relay,1\n"
    "4,3,4,3,Base,1,OnBaseCatch,1,Base1Front,1\n"
    "5,11,4,3,Base,1,OnBaseCatch,1,Base1Back,1\n"
    "6,4,5,1,TagReadyCatch,1\n"
    "7,12,6,1,RunnerReachRemainTimeMax,500\n"
    "8,10,7,1,RunCatch,1\n"
    "9,2,100,0\n";

class ThrowCatch : public ExpectTimeTest {
  protected:
    void SetUp() override {
        ExpectTimeTest::SetUp();
        // The texts must be registered before Initialize(), which reads them.
        engine::Resources::AddText("TBL/Machanism/DThrowCatchMotionInfo", kCatchInfo);
        engine::Resources::AddText("TBL/Machanism/DThrowCatchMotionCondition", kCatchRules);
        ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowCatchMotionConditionTBL::Inst().Initialize());
    }
    void TearDown() override {
        // The tables are reached through Inst() and outlive a single test, so they are emptied
        // here to keep these rows from leaking into other suites.
        DThrowCatchMotionInfoTBL::Inst().Destroy();
        DThrowCatchMotionConditionTBL::Inst().Destroy();
        ExpectTimeTest::TearDown();
    }
    DThrowCatchManager& Catch() const { return *defence->THROW_CATCH_MANAGER(); }
    // Returns 0 when no motion was chosen; no row uses that id, so it cannot be mistaken for a
    // real one.
    int Motion() const { return Catch().Info.MotionInfo ? Catch().Info.MotionInfo->ParameterValue : 0; }
    // The shortstop holds the ball and the catch is set up for his planned throw to the base.
    const DBaseDefenseTimeInfo& CatchFromShort(B base, bool toss = false) {
        Holds(P::ePP_SS);
        Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
        // The base must have an expected entry, because the pointer is dereferenced at once. The
        // reference returned is to the planner's own entry, not to a copy.
        const DBaseDefenseTimeInfo& entry = *Expect().GetExpectDefense(base);
        // Bases ordered before Relay are real bags, so the comparison gives true for them and
        // false for a relay, which is caught in the open.
        Catch().Setup(&entry, defence->CurTime(), entry.Base < B::Relay, false, false, toss);
        return entry;
    }
};

TEST_F(ThrowCatch, TheReceiverCatchesAtTheEntrysArrival) {
    const DBaseDefenseTimeInfo& entry = CatchFromShort(B::Base1);
    const DThrowCatchInfo& info = Catch().Info;
    ASSERT_TRUE(Catch().SetupDone);
    EXPECT_FALSE(Catch().PlayDone);
    EXPECT_EQ(Catch().Player(), Fielder(P::ePP_1B));
    EXPECT_EQ(info.ThrowPlayer, Fielder(P::ePP_SS));
    EXPECT_FLOAT_EQ(Catch().Time(), entry.GetReachTime(0));
    EXPECT_FLOAT_EQ(info.ActionTime, info.ReachTime);
    // The catching animation starts when the ball leaves the thrower's hand, not when the throwing
    // motion begins.
    EXPECT_FLOAT_EQ(info.CatchAnimationStartTime, entry.ActionStartTime);
    EXPECT_EQ(Catch().Base(), B::Base1);
    EXPECT_NEAR(info.Dist, Vector3::Distance(kAlignment[2], kAlignment[5]), 1e-4f);
    // The first baseman faces home: the line from second runs across him to his glove side.
    EXPECT_EQ(Motion(), 11);
    EXPECT_EQ(Catch().AttachType(), BallAttachType::Glove);
    const DPlayer& first = *Fielder(P::ePP_1B);
    // Setup also writes into the catcher himself. His state parameter is the motion id, and his
    // catch delay ends 0.25 s after the catch, the fourth value of row 11.
    EXPECT_TRUE(first.fullStep.IsThrowCatchState);
    EXPECT_EQ(first.StateParameter, 11);
    EXPECT_FLOAT_EQ(first.CatchDelayEndTime, info.ActionTime + 0.25f);
    EXPECT_FLOAT_EQ(first.ThrowCatchToThrowMotionEndTime, info.ActionTime + 0.15f);
}

struct MotionCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture; whatever they change goes
    // through the fixture passed in. They are not members, so the helpers they call must be
    // public.
    void (*arrange)(ThrowCatch&);
    B base;
    bool toss;
    int motion;
};

class ThrowCatchMotion : public ThrowCatch, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ThrowCatchMotion, FollowsTheCatchTable) {
    // The arrangement has to come before CatchFromShort, since the plan is made from the positions
    // and runners found at that moment.
    GetParam().arrange(*this);
    CatchFromShort(GetParam().base, GetParam().toss);
    EXPECT_EQ(Motion(), GetParam().motion);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThrowCatchMotion,
    ::testing::Values(MotionCase{"TossCatch", [](ThrowCatch&) {}, B::Base2, true, 9},
                      MotionCase{"DoublePlayPivotAtSecond",
                                 [](ThrowCatch& t) {
                                     // The double-play flag alone does not satisfy rule 2, which
                                     // also asks for a catch on the bag.
                                     t.Expect().SetupDouble = true;
                                     t.Place(t.Fielder(P::ePP_2B), Utility::GetBasePos(B::Base2));
                                 },
                                 B::Base2, false, 5},
                      MotionCase{"RelayTurn",
                                 [](ThrowCatch& t) {
                                     // The second baseman takes the relay, so the pitcher is given
                                     // second base in his place.
                                     t.Own(B::Relay, P::ePP_2B);
                                     t.Own(B::Base2, P::ePP_P);
                                 },
                                 B::Relay, false, 6},
                      MotionCase{"TagReadyForARunnerNotForced",
                                 [](ThrowCatch& t) {
                                     t.Place(t.Fielder(P::ePP_3B), Utility::GetBasePos(B::Base3));
                                     // The last argument leaves the runner unforced, so he has to
                                     // be tagged. Tag ready has rank 5 and beats both the
                                     // close-runner and the running-catch rules.
                                     t.Runner(P::ePP_RUNNER_2B, {-12, 0, 29}, 3, B::Base3, false);
                                 },
                                 B::Base3, false, 4},
                      MotionCase{"RunnerCloseBehindTheBall",
                                 [](ThrowCatch& t) {
                                     t.Place(t.Fielder(P::ePP_3B), Utility::GetBasePos(B::Base3));
                                     t.Runner(P::ePP_RUNNER_2B, {-18, 0, 21}, 8, B::Base3, true);
                                 },
                                 B::Base3, false, 12},
                      MotionCase{"RunningCatchNeverReadsTheRunner",
                                 [](ThrowCatch& t) {
                                     // The runner is the same as in the case above; only the
                                     // fielder's start differs. The close-runner rule ranks ahead
                                     // of the running catch, so getting 10 shows that its time
                                     // limit was not met.
                                     t.Place(t.Fielder(P::ePP_3B), {-12, 0, 12});
                                     t.Runner(P::ePP_RUNNER_2B, {-18, 0, 21}, 8, B::Base3, true);
                                 },
                                 B::Base3, false, 10},
                      MotionCase{"DefaultOtherwise", [](ThrowCatch&) {}, B::BaseH, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrowCatch, ARunningCatchTakesItsSideAlongTheRun) {
    Place(Fielder(P::ePP_3B), {-12, 0, 12});
    CatchFromShort(B::Base3);
    const DThrowCatchInfo& info = Catch().Info;
    ASSERT_TRUE(info.RunCatch);
    EXPECT_NE(info.Dir, D::None);
    EXPECT_NE(info.DetailDir, D::None);
    // The largest float stands for no time measured. It is above any limit in the table, so a rule
    // for a close runner cannot match it.
    EXPECT_EQ(info.TimeDiffWithRunner, std::numeric_limits<float>::max());
}

TEST_F(ThrowCatch, WithoutAThrowerOrCatcherNothingIsSetUp) {
    DBaseDefenseTimeInfo entry;
    // Only the thrower is filled in; the receiver, Target, stays at its default.
    entry.Player = Fielder(P::ePP_SS);
    Catch().Setup(&entry, 0, true, false, false, false);
    EXPECT_FALSE(Catch().SetupDone);
    EXPECT_EQ(Catch().Player(), nullptr);
    EXPECT_FLOAT_EQ(Catch().Time(), -1);
    Catch().Setup(nullptr, 0, true, false, false, false);
    EXPECT_FALSE(Catch().SetupDone);
}

TEST_F(ThrowCatch, ARoundingTossIsCaughtWithItsOwnMotionAndDoneAtOnce) {
    // The flight is the distance at 20 m/s, but at least one second. 9.9 m would take about 0.5 s
    // and is raised to 1, giving 2 + 1 = 3; the long toss below takes 61 / 20 = 3.05 s and arrives
    // at 5.05.
    Catch().Setup_Rounding(Fielder(P::ePP_3B), Fielder(P::ePP_SS), 2);
    const DThrowCatchInfo& info = Catch().Info;
    EXPECT_TRUE(Catch().SetupDone);
    EXPECT_TRUE(Catch().PlayDone);
    EXPECT_TRUE(info.isRounding);
    EXPECT_EQ(Motion(), 1001);
    // Shortstop to third baseman is 9.9 m: the toss takes the minimum second.
    EXPECT_FLOAT_EQ(info.ReachTime, 3);
    Catch().Setup_Rounding(Fielder(P::ePP_CF), Fielder(P::ePP_C), 2);
    EXPECT_NEAR(Catch().Info.ReachTime, 2 + 61.0f / 20, 1e-4f);
}

TEST_F(ThrowCatch, AReceivedThrowIsCaughtWithTheSendersMotion) {
    EventDefenderThrow packet;
    packet.throwPlayerRole = P::ePP_SS;
    packet.throwTargetRole = P::ePP_1B;
    packet.targetBase = B::Base1;
    packet.fThrowStartTime = 1;
    // Counted from the throw's start, so the catch comes at 1 + 1.5 = 2.5.
    packet.fBallReachTime = 1.5f;
    packet.bOnBaseCatch = true;
    // The sender's motion is looked up by id and the rules are not consulted: 4 is the tag-ready
    // motion, yet no tag is needed here.
    packet.catchMotionParameter = 4;
    Catch().Setup_By_Network(packet);
    const DThrowCatchInfo& info = Catch().Info;
    ASSERT_TRUE(Catch().SetupDone);
    EXPECT_FLOAT_EQ(info.ReachTime, 2.5f);
    EXPECT_FALSE(info.tagNeed);
    EXPECT_EQ(info.Dir, D::None);
    EXPECT_EQ(Motion(), 4);
    // No row has id 99, so the net motion 1 is used. The running-catch flag makes the setup work
    // out a side as well.
    packet.catchMotionParameter = 99;
    packet.bTargetRunCatch = true;
    Catch().Setup_By_Network(packet);
    EXPECT_EQ(Motion(), 1);
    EXPECT_NE(Catch().Info.Dir, D::None);
    // The manager still holds the previous catch, so this also shows that a refused packet clears
    // SetupDone.
    packet.throwPlayerRole = P::ePP_NONE;
    Catch().Setup_By_Network(packet);
    EXPECT_FALSE(Catch().SetupDone);
}

TEST_F(ThrowCatch, WithoutAMotionTheCatchersTimesStay) {
    // The rules stay loaded, but the motion they name can no longer be found. Setup must then
    // leave the catcher alone, which the marker value 7 makes visible. TearDown calls Destroy() on
    // this table again.
    DThrowCatchMotionInfoTBL::Inst().Destroy();
    DPlayer* first = Fielder(P::ePP_1B);
    first->CatchDelayEndTime = 7;
    CatchFromShort(B::Base1);
    EXPECT_EQ(Catch().Info.MotionInfo, nullptr);
    EXPECT_FLOAT_EQ(first->CatchDelayEndTime, 7);
    EXPECT_FALSE(first->fullStep.IsThrowCatchState);
}

}  // namespace
}  // namespace expecttest
