/*
 * Checks how a throw is planned: its times, its motion, and the speed, angle and direction that
 * bring the ball to the receiver. The fixture loads tiny motion tables and plans the shortstop's
 * throw through the expected-time code. Setup fixes the times and the motion, while CalcDetail
 * solves the flight from a given hand position, so tests that look at the flight call it after the
 * plan. BallAt replays the solved flight with the same ball model to see where the ball ends up.
 * Received throws and rounding tosses have their own ways in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "match/fielding/DThrowFunc.h"
#include "match/fielding/DThrowRoundingInfo.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/Utility.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tests/match/fielding/decisions/ExpectTimeFixture.h"

namespace expecttest {
namespace {

using S = DEFENSE_STATE_TYPE;

// Throw motion 1 (fall-back, release at 0.45 s), 21 (release 0.3 s, 0.1 s before it) and its
// two-step 22, the rounding toss 50003.
const char* kThrowInfo =
    "1,Throw,0.45,0.65,0,1,0,0.2\n21,Quick,0.3,0.5,0.1,1,0,0.15\n22,Step,0.7,0.75,0.1,1,0,0.25\n"
    "50003,Round,0.5,0.5,0,0,0,0\n";

class ThrowPlan : public ExpectTimeTest {
  protected:
    void SetUp() override {
        ExpectTimeTest::SetUp();
        engine::Resources::AddText("TBL/Machanism/DThrowMotionInfo", kThrowInfo);
        // One rule without conditions: it gives motion 21, or 22 when the throw takes two steps.
        engine::Resources::AddText("TBL/Machanism/DThrowMotionCondition", "1,21,22,0\n");
        ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowMotionConditionTBL::Inst().Initialize());
    }
    void TearDown() override {
        DThrowMotionInfoTBL::Inst().Destroy();
        DThrowMotionConditionTBL::Inst().Destroy();
        ExpectTimeTest::TearDown();
    }
    DThrowManager& Throw() const { return *defence->THROW_MANAGER(); }
    // The shortstop's planned throw to the base, as the play chain plans it.
    const DBaseDefenseTimeInfo& PlanFromShort(B base) {
        Holds(P::ePP_SS);
        Expect().ExpectTime_Simple(Fielder(P::ePP_SS));
        const DBaseDefenseTimeInfo& entry = *Expect().GetExpectDefense(base);
        // The last argument is true for the real bags, which come before Relay, and becomes
        // OnBaseCatch.
        Throw().Setup(&entry, defence->CurTime(), base < B::Relay);
        return entry;
    }
    // Where the planned ball is after t seconds of flight from start: along the ground it loses
    // the ball model's deceleration, and it falls with a quarter of gravity as the throws assume.
    Vector3 BallAt(Vector3 start, float t) const {
        const DThrowInfo& info = Throw().Info;
        // LHAngle is in degrees, and 57.29578 is the number of degrees in a radian. The angle
        // splits the speed into a part along the ground and a rising part. Only the ground part is
        // slowed; the height depends on the rise and gravity alone.
        const float rad = info.LHAngle / 57.29578f;
        const float vx = info.Speed * std::cos(rad);
        const float vy = info.Speed * std::sin(rad);
        const float along = vx * t - 0.5f * DThrowFunc::ThrowBallSpeedDecrease() * t * t;
        const Vector3 ground = Vector3{start.x, 0, start.z} + info.vDir * along;
        return {ground.x, start.y + vy * t - DThrowFunc::kHalfGravity * t * t, ground.z};
    }
};

TEST_F(ThrowPlan, TheThrowToFirstIsTimedFromTheEntryAndItsMotion) {
    engine::Random::InitState(3);
    // Zero chance rules out the two-step motion 22, so the times below can be checked against row
    // 21.
    Fielder(P::ePP_SS)->Throw_TwoStep_Motion_Probability = 0;
    const DBaseDefenseTimeInfo& entry = PlanFromShort(B::Base1);
    const DThrowInfo& info = Throw().Info;
    ASSERT_TRUE(Throw().SetupDone);
    EXPECT_FALSE(Throw().PlayDone);
    EXPECT_EQ(info.Player, Fielder(P::ePP_SS));
    EXPECT_EQ(info.TargetPlayer, Fielder(P::ePP_1B));
    EXPECT_EQ(info.TargetBase, B::Base1);
    EXPECT_TRUE(info.OnBaseCatch);
    EXPECT_EQ(info.TargetPos, Utility::GetBasePos(B::Base1));
    ASSERT_NE(info.MotionInfo, nullptr);
    EXPECT_EQ(info.MotionInfo->ParameterValue, 21);
    // The times build on one another. From the entry's start the motion waits 0.1 s, the ball
    // leaves 0.3 s later, at start + 0.4, and the thrower is free 0.5 s after that, at start +
    // 0.9.
    EXPECT_FLOAT_EQ(info.Time, entry.StartTime + 0.1f);
    EXPECT_FLOAT_EQ(info.BallStartTime, info.Time + 0.3f);
    EXPECT_FLOAT_EQ(info.DelayEndTime, info.BallStartTime + 0.5f);
    EXPECT_GE(info.RealReachTime, entry.ReachTime);
    // Both values are lengths of time, not clock times; GetReachTime(0) gives the clock time of
    // the arrival.
    EXPECT_FLOAT_EQ(info.RealReachTime, entry.ReachTime);
}

TEST_F(ThrowPlan, TheBallArrivesAtTheTargetAtTheArrivalTime) {
    const DBaseDefenseTimeInfo& entry = PlanFromShort(B::Base1);
    const DThrowInfo& info = Throw().Info;
    // The play chain aims again at the release for the time left from there.
    const float flight = entry.GetReachTime(0) - entry.ActionStartTime;
    const Vector3 hand{-10, 1.8f, 33};
    Throw().CalcDetail(flight, hand, -1, -1);
    const Vector3 arrival = BallAt(hand, flight);
    EXPECT_NEAR(arrival.x, info.TargetPos.x, 0.01f);
    EXPECT_NEAR(arrival.z, info.TargetPos.z, 0.01f);
    // The ball comes down to the height it left the hand at, so gravity has to use up exactly the
    // rise over the flight.
    EXPECT_NEAR(arrival.y, hand.y, 0.01f);
    // BallAt multiplies the direction by metres travelled, so a vector of any other length would
    // stretch the path.
    EXPECT_NEAR(info.vDir.magnitude(), 1, 1e-5f);
}

TEST_F(ThrowPlan, AWideThrowIsAimedAMetreToTheSide) {
    PlanFromShort(B::Base1);
    DThrowInfo& info = Throw().Info;
    // The flag is read by CalcDetail, which moves TargetPos itself; the bag's own position
    // therefore serves as the reference for the metre.
    info.throwWide = true;
    Throw().CalcDetail(1, {-10, 1.8f, 33}, -1, -1);
    EXPECT_NEAR(Vector3::Distance(info.TargetPos, Utility::GetBasePos(B::Base1)), 1, 1e-4f);
}

TEST_F(ThrowPlan, AOneBounceThrowLandsShortAndAPickOffStaysFlat) {
    PlanFromShort(B::Base1);
    DThrowInfo& info = Throw().Info;
    const Vector3 hand{-10, 1.8f, 33};
    // Distance over the ground: the hand's height is dropped, as it is for the landing point
    // below.
    const float d = Vector3::Distance({hand.x, 0, hand.z}, info.TargetPos);
    info.throwBound = true;
    Throw().CalcDetail(1.2f, hand, -1, -1);
    const float rad = info.LHAngle / 57.29578f;
    const float vy = info.Speed * std::sin(rad);
    // It comes down where its height is 0: before the base.
    const float landing =
        (vy + std::sqrt(vy * vy + 4 * DThrowFunc::kHalfGravity * hand.y)) / (2 * DThrowFunc::kHalfGravity);
    const Vector3 down = BallAt(hand, landing);
    const float shortBy = d - Vector3::Distance({hand.x, 0, hand.z}, {down.x, 0, down.z});
    // Aimed 5 to 15 percent short; the deceleration carries it a little further.
    EXPECT_GT(shortBy, 0);
    // On a 30 m throw the bounce would have to lie between 25.5 m and 30 m from the hand. The
    // lower limit is zero rather than 5 percent because of the extra carry.
    EXPECT_LE(shortBy, 0.15f * d);
    // Cleared so that only Hold shapes the next throws.
    info.throwBound = false;
    info.Hold = true;
    // The rise is drawn at random, so twenty seeds are tried. It has to stay between 0.5 and 0.8
    // m/s whatever the flight time; over 2 s a normal throw would need 2 * kHalfGravity to come
    // back to the hand's height. The small tolerance covers the way through the angle and back.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        Throw().CalcDetail(2, hand, -1, -1);
        const float rise = info.Speed * std::sin(info.LHAngle / 57.29578f);
        EXPECT_GE(rise, 0.5f - 1e-5f);
        EXPECT_LE(rise, 0.8f + 1e-5f);
    }
}

TEST_F(ThrowPlan, AThrowerWaitingForHisReceiverThrowsForeHandAndStepsOnlyPastFiftyMetres) {
    DBaseDefenseTimeInfo entry;
    entry.Player = Fielder(P::ePP_SS);
    entry.Target = Fielder(P::ePP_2B);
    entry.Base = B::Base2;
    entry.StartTime = 1;
    // Matches motion 21: start 1, plus the 0.1 s lead, plus 0.3 s to the release.
    entry.ActionStartTime = 1.4f;
    entry.ReachTime = 1.2f;
    entry.TimeDiff = 0.3f;
    // Certain to step if chance alone decided. Motion 21 still comes out, because the throw from
    // short to second is far below the distance limit.
    Fielder(P::ePP_SS)->Throw_TwoStep_Motion_Probability = 100;
    Throw().Setup(&entry, 0, true);
    const DThrowInfo& info = Throw().Info;
    EXPECT_EQ(info.Dir, DEFENSE_DIRECTION::ForeHand);
    EXPECT_EQ(info.MotionInfo->ParameterValue, 21);
    // The time to wait is kept apart in WaitTime and is not added to Time, which stays at 1 + 0.1.
    EXPECT_FLOAT_EQ(info.WaitTime, 0.3f);
    EXPECT_FLOAT_EQ(info.Time, 1.1f);
}

TEST_F(ThrowPlan, AMissingFielderPlansNothing) {
    DBaseDefenseTimeInfo entry;
    entry.Player = Fielder(P::ePP_SS);
    // Target was not set, so there is nobody to throw to. After a refusal Time reads -1, the mark
    // of no planned throw.
    Throw().Setup(&entry, 0, true);
    EXPECT_FALSE(Throw().SetupDone);
    Throw().Setup(nullptr, 0, true);
    EXPECT_FALSE(Throw().SetupDone);
    EXPECT_FLOAT_EQ(Throw().Info.Time, -1);
}

TEST_F(ThrowPlan, AReceivedThrowIsTakenAsSentWithMotionOneWhenUnknown) {
    EventDefenderThrow packet;
    packet.throwPlayerRole = P::ePP_SS;
    packet.throwTargetRole = P::ePP_1B;
    packet.targetBase = B::Base1;
    packet.targetPosition = Utility::GetBasePos(B::Base1);
    packet.fThrowStartTime = 1;
    packet.fBallStartTime = 1.4f;
    packet.fBallReachTime = 1.5f;
    packet.fThrowAngle = 4;
    packet.fThrowSpeed = 33;
    packet.bThrowBound = true;
    // There is no row 77, so motion 1 steps in. Its 0.65 s is added to the sent release time: 1.4
    // + 0.65 = 2.05. The other values are taken over unchanged, and the 1.5 stays a length counted
    // from the throw's start.
    packet.motionParameter = 77;
    Throw().Setup_By_Network(packet);
    const DThrowInfo& info = Throw().Info;
    ASSERT_TRUE(Throw().SetupDone);
    EXPECT_EQ(info.MotionInfo->ParameterValue, 1);
    EXPECT_FLOAT_EQ(info.DelayEndTime, 1.4f + 0.65f);
    EXPECT_FLOAT_EQ(info.RealReachTime, 1.5f);
    EXPECT_TRUE(info.throwBound);
    EXPECT_FLOAT_EQ(Throw().SPEED(), 33);
    // The batter is not a fielder and cannot receive a throw. The earlier plan was complete, so
    // the refusal has to clear SetupDone.
    packet.throwTargetRole = P::ePP_BATTER;
    Throw().Setup_By_Network(packet);
    EXPECT_FALSE(Throw().SetupDone);
}

TEST_F(ThrowPlan, ARoundingTossIsDoneAtOnceAndAnInfielderNeverRunsIt) {
    DPlayer* second = Fielder(P::ePP_2B);
    // A running toss is for outfielders, so Setup_Rounding must put this infielder back to Normal
    // before choosing the motion.
    second->SetRoundingType(ROUNDING_TYPE::Outfielder_Running);
    Throw().Setup_Rounding(second, Fielder(P::ePP_SS), 2, true);
    const DThrowInfo& info = Throw().Info;
    EXPECT_TRUE(Throw().SetupDone);
    EXPECT_TRUE(Throw().PlayDone);
    EXPECT_TRUE(Throw().isRounding());
    EXPECT_EQ(second->RoundingType, ROUNDING_TYPE::Normal);
    // Already rounding: always the first normal toss.
    EXPECT_EQ(info.MotionInfo->ParameterValue, 50003);
    EXPECT_FLOAT_EQ(info.Time, 2);
    // The toss starts at 2 and row 50003 releases the ball 0.5 s later. It is aimed at the
    // receiver's feet, not at a base.
    EXPECT_FLOAT_EQ(info.BallStartTime, 2.5f);
    EXPECT_EQ(info.TargetPos, Fielder(P::ePP_SS)->GetFootStepPos());
    const DThrowRoundingInfo notice(P::ePP_2B, P::ePP_SS, info.Time, info.MotionInfo->ParameterValue);
    EXPECT_EQ(notice.motionParam, 50003);
}

TEST_F(ThrowPlan, AnEvenSpeedTossReachesTheCatchHeight) {
    const Vector3 hand{0, 1.2f, 30};
    const Vector3 end{0, 0, 20};
    // Without deceleration the 10 m take 0.8 s at 12.5 m/s. The ball has to climb from 1.2 to 1.5,
    // so the rise covers 0.3 m plus what gravity takes away in that time. The target's own height
    // of 0 is not used.
    Throw().CalcDetailEvenSpeed(0.8f, hand, end, 1.5f);
    const DThrowInfo& info = Throw().Info;
    const float rad = info.LHAngle / 57.29578f;
    const float vx = info.Speed * std::cos(rad);
    const float vy = info.Speed * std::sin(rad);
    EXPECT_NEAR(vx * 0.8f, 10, 1e-4f);
    EXPECT_NEAR(hand.y + vy * 0.8f - DThrowFunc::kHalfGravity * 0.64f, 1.5f, 1e-4f);
    // No time left is still a finite throw.
    Throw().CalcDetailEvenSpeed(0, hand, end, 1.5f);
    EXPECT_TRUE(std::isfinite(Throw().SPEED()));
    // The play chain can reach the release late, leaving zero or negative time. Dividing the
    // distance by that would give an infinite or backward speed, so both solvers must still return
    // finite values.
    Throw().CalcDetail(-0.2f, hand, -1, -1);
    EXPECT_TRUE(std::isfinite(Throw().SPEED()));
    EXPECT_TRUE(std::isfinite(Throw().LH()));
}

}  // namespace
}  // namespace expecttest
