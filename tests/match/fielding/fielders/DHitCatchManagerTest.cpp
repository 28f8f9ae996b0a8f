/*
 * Launches batted balls at a full defence and checks the catch that is decided: who takes it,
 * where, when and with what kind of motion. Hit launches the ball and runs the decision, whose
 * result is then read through Catch(). Further tests cover the influence of runners and options,
 * rebuilding a catch from network values, and cutting the ball's path into catchable stretches.
 * The last three call the calculations directly and need no field.
 */
#include "engine/Random.h"
#include "match/fielding/fielders/DHitCatchFunc.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/sim/core/Option.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "match/situation/InfoContainer.h"
#include "tables/PlayerTypes.h"
#include "tests/support/CatchDecisionFixture.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using M = HitCatchMotionType;
using Move = HIT_CATCH_MOVE_TYPE;

namespace {

// The catch point follows from the heading: the fly at 25 degrees is taken at (42.5, 91.2), and
// 42.5 / 91.2 is the tangent of 25 degrees. Headings to the left give a negative x.
struct BattedBall {
    const char* name;
    float speed, elevation, heading;  // m/s and degrees
    P catcher;
    bool fly;
    float x, z;  // catch point
    float time;  // catch time, s
    M motionClass;
    Move move;
};

class BattedBallDecisionTest : public CatchDecisionTest, public ::testing::WithParamInterface<BattedBall> {};

TEST_P(BattedBallDecisionTest, TheRightFielderTakesItWhereAndWhenHeCan) {
    const BattedBall& b = GetParam();
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(b.speed, b.elevation, b.heading));
    const DHitCatchInfo& info = *Catch().GetCatchInfo();
    EXPECT_EQ(Catch().CatchPlayerRole(), b.catcher);
    EXPECT_EQ(info.IsFly, b.fly);
    EXPECT_NEAR(info.Position.x, b.x, 0.5f);
    EXPECT_NEAR(info.Position.z, b.z, 0.5f);
    // The position is a point on the ground; the height of the ball at the catch is kept apart in
    // Height.
    EXPECT_FLOAT_EQ(info.Position.y, 0.0f);
    EXPECT_NEAR(info.Time, b.time, 0.05f);
    EXPECT_EQ(info.MotionType, b.motionClass);
    EXPECT_EQ(info.MoveType, b.move);
    ASSERT_NE(info.MotionInfo, nullptr);
    EXPECT_TRUE(info.Player->fullStep.IsHitCatchState);
    EXPECT_FLOAT_EQ(Catch().MoveEndTime, info.Time);
    // The fielder can really be there by then.
    EXPECT_LT(info.Player->Catch_Reach_Time(info.Position, info.CatchSpeedType), info.Time + 1e-3f);
}

// The two grounders differ by only four degrees of heading, yet one goes to the third baseman and
// the other to the shortstop, so they pin down the border between the two. The ball off the wall
// is airborne for a long way but does not count as a fly, because it is taken after the fence.
INSTANTIATE_TEST_SUITE_P(
    Table, BattedBallDecisionTest,
    ::testing::Values(
        // Everyone can reach it; the pitcher never takes a fly that others can catch.
        BattedBall{"PopUpOverTheMound", 25, 70, 0, P::ePP_2B, true, 0, 28.1f, 4.74f, M::EASY_HIGH_FLY,
                   Move::FLY_ARRIVE_AND_WAIT},
        BattedBall{"FlyToTheGap", 40, 30, 25, P::ePP_RF, true, 42.5f, 91.2f, 4.01f, M::EASY_HIGH_FLY,
                   Move::FLY_ARRIVE_AND_WAIT},
        BattedBall{"GrounderBetweenShortAndThird", 38, -5, -24, P::ePP_3B, false, -12.8f, 28.9f, 1.02f,
                   M::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        BattedBall{"GrounderToTheShortstop", 38, -5, -20, P::ePP_SS, false, -11.8f, 32.4f, 1.12f,
                   M::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        BattedBall{"OneHopperToThePitcher", 20, -15, 0, P::ePP_P, false, 0, 14.4f, 1.02f,
                   M::TOUGH_GROUND_HIGH, Move::AT_BALL_REACH_TIME},
        BattedBall{"BallOffTheWall", 45, 26, -35, P::ePP_LF, false, -77.1f, 89.9f, 7.04f,
                   M::FENCE_PLAY_LINEAR, Move::AT_BALL_REACH_TIME_2STEP}),
    [](const auto& info) { return std::string(info.param.name); });

// A heading of -23 lies next to the -24 that the third baseman takes in the table above. The
// runner is created before Hit because the decision is made in there.
TEST_F(CatchDecisionTest, ShortstopTakesTheGrounderFromTheThirdBasemanWithARunnerOnSecond) {
    auto* runner = Instance::CreateActor(false, 50, nullptr, P::ePP_RUNNER_2B, false,
                                         PlayerPitcherHand::R_Over, nullptr, 0, 50, 50);
    Instance::SetupAI(runner);
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(38, -5, -23));
    EXPECT_EQ(Catch().CatchPlayerRole(), P::ePP_SS);
}

TEST_F(CatchDecisionTest, BallToTheWallIsPlayedOffTheFenceAfterItHitsIt) {
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(45, 26, -35));
    const DHitCatchInfo& info = *Catch().GetCatchInfo();
    EXPECT_TRUE(info.IsAfterFence);
    // This is the wall ball of the table, caught at about 7.04 s; the catch must come later than
    // the ball's contact with the fence.
    EXPECT_GT(info.Time, ball->GetFenceImpactTime());
    EXPECT_FALSE(Catch().InfieldCatch());
}

TEST_F(CatchDecisionTest, AHardCatchWithASafeOneCloseByIsSwappedForIt) {
    Option* option = Instance::OPTION();
    // The option makes the first choice a tough catch, yet a safe one is expected, which shows
    // that the swap happens after that choice.
    option->AddFlag(Option::Flag::Always_Tough_Catch, true);
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(40, 30, 25));
    EXPECT_EQ(Catch().GetCatchInfo()->CatchSpeedType, HIT_CATCH_SPEED_TYPE::SafeSpeed);
    EXPECT_EQ(Catch().CatchPlayerRole(), P::ePP_RF);
    // Without safe catches the tough one stays.
    option->AddFlag(Option::Flag::Disable_Safe_Catch, true);
    // The earlier flag is still set, so this hit runs with both. The random state also runs on
    // from the first hit, and only the speed type is checked.
    ASSERT_TRUE(Hit(40, 30, 25));
    EXPECT_EQ(Catch().GetCatchInfo()->CatchSpeedType, HIT_CATCH_SPEED_TYPE::ToughSpeed);
}

TEST_F(CatchDecisionTest, TheNetworkSetUpRebuildsTheSameCatch) {
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(40, 30, 25));
    // A copy is needed because Reset clears the manager's own catch. The fielder and motion
    // pointers in it stay usable, as they refer to objects that outlive the reset.
    const DHitCatchInfo sent = *Catch().GetCatchInfo();
    Catch().Reset();
    // Several neighbouring arguments share the type uint8_t, so the compiler does not notice if
    // two are swapped; their order must match the declaration. The position travels as x and z
    // only, which is enough because y is zero. The motion travels as its parameter value and must
    // be resolved to the same MotionInfo again.
    Catch().Setup_By_Network(static_cast<uint8_t>(HITBALL_CATCH_TYPE::EasyOutfieldFly_Long),
                             static_cast<uint8_t>(sent.Player->DefenseRole()),
                             static_cast<uint8_t>(sent.Type), static_cast<uint8_t>(sent.CatchSpeedType),
                             static_cast<uint8_t>(sent.Dir), static_cast<uint8_t>(sent.MoveType), sent.IsFly,
                             sent.IsFencePlay, sent.Position.x, sent.Position.z, sent.Height, sent.Time,
                             sent.CatchAngle, sent.BallSpeed, sent.AverageSpeedOfPlayer,
                             sent.RemainTimeWithBestSpeed, sent.MotionInfo->ParameterValue);
    ASSERT_TRUE(Catch().SetupDone);
    const DHitCatchInfo& got = *Catch().GetCatchInfo();
    EXPECT_EQ(got.Player, sent.Player);
    EXPECT_EQ(got.Type, sent.Type);
    EXPECT_EQ(got.CatchSpeedType, sent.CatchSpeedType);
    EXPECT_EQ(got.Dir, sent.Dir);
    EXPECT_EQ(got.MoveType, sent.MoveType);
    EXPECT_EQ(got.IsFly, sent.IsFly);
    EXPECT_EQ(got.IsFencePlay, sent.IsFencePlay);
    EXPECT_EQ(got.Position, sent.Position);
    EXPECT_FLOAT_EQ(got.Height, sent.Height);
    EXPECT_FLOAT_EQ(got.Time, sent.Time);
    EXPECT_FLOAT_EQ(got.CatchAngle, sent.CatchAngle);
    EXPECT_FLOAT_EQ(got.BallSpeed, sent.BallSpeed);
    EXPECT_FLOAT_EQ(got.AverageSpeedOfPlayer, sent.AverageSpeedOfPlayer);
    EXPECT_FLOAT_EQ(got.RemainTimeWithBestSpeed, sent.RemainTimeWithBestSpeed);
    EXPECT_EQ(got.MotionInfo, sent.MotionInfo);
    EXPECT_EQ(Instance::INFO_CONTAINER()->hitBallCatchType, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long);
    EXPECT_EQ(sent.Player->State, DEFENSE_STATE_TYPE::HitCatch);
    // He stays tied to the catch until its motion's delay has passed, counted from the catch time.
    EXPECT_FLOAT_EQ(sent.Player->CatchDelayEndTime, sent.Time + sent.MotionInfo->DelayTime);
}

TEST_F(CatchDecisionTest, NetworkSetUpForAMissingFielderSetsNothingUp) {
    // The second argument is the role, and 0 matches none of the fielders, whose roles start at 1.
    Catch().Setup_By_Network(0, 0, 0, 0, 0, 0, true, false, 0, 30, 200, 3, 0, 0, 0, 0, 1);
    EXPECT_FALSE(Catch().SetupDone);
    EXPECT_EQ(Catch().CatchPlayer(), nullptr);
    // Without a catch the getters still answer: the time is the largest float, so it compares as
    // later than any real moment, and the move vector is zero.
    EXPECT_EQ(Catch().Time(), std::numeric_limits<float>::max());
    EXPECT_EQ(Catch().GetMoveVector(), engine::Vector3(0, 0, 0));
}

TEST_F(CatchDecisionTest, StretchesFollowThePathInTimeOrder) {
    ASSERT_TRUE(Launch(ball, 40, 30, 25));
    Catch().Parse_Ball_Catchable_Range(*ball);
    const auto& stretches = Catch().CatchableBoundBallList();
    // Asserted because the first two entries are indexed next.
    ASSERT_GE(stretches.size(), 2u);
    // The flight off the bat: low just after contact, and again as it comes down.
    EXPECT_EQ(stretches[0].BoundIdx, 0);
    EXPECT_EQ(stretches[0].LineType, BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_UP);
    EXPECT_EQ(stretches[1].LineType, BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_DOWN);
    // Neighbouring stretches may touch but not overlap; the small allowance covers rounding where
    // one ends as the next begins.
    for (size_t i = 1; i < stretches.size(); ++i) EXPECT_LE(stretches[i - 1].End, stretches[i].Start + 1e-4f);
}

TEST(DHitCatchInfoTest, BallSpeedOverThirtyMetresInTwoSecondsIs54) {
    DHitCatchInfo info;
    // 30 m in 2 s is 15 m/s, or 54 km/h. The 5 m drop is left out: counting it would make the path
    // about 30.4 m and the speed nearly 55. A time of zero gives a speed of zero instead of a
    // division by zero.
    info.CalcBallSpeed({0, 5, 0}, {0, 0, 30}, 2);
    EXPECT_FLOAT_EQ(info.BallSpeed, 54.0f);
    info.CalcBallSpeed({0, 0, 0}, {0, 0, 30}, 0);
    EXPECT_FLOAT_EQ(info.BallSpeed, 0.0f);
}

TEST(DHitCatchFuncTest, MotionClassOfLineDrivesAndEasyFlies) {
    DHitCatchInfo info;
    info.IsLinedrive = true;
    info.Height = 300;
    EXPECT_EQ(DHitCatchFunc::DecideMotionType(info), M::LINE_DRIVE);
    // The same info is used again, so the line drive flag has to be cleared before the fly is
    // tested.
    info.IsLinedrive = false;
    info.IsFly = true;
    info.RemainTimeWithBestSpeed = 0.8f;
    info.Height = 160;
    EXPECT_EQ(DHitCatchFunc::DecideMotionType(info), M::EASY_HIGH_FLY);
}

TEST(DHitCatchFuncTest, LineDriveRangeNeedsThePlayerBetweenTheEnds) {
    engine::Vector3 foot;
    // The player must be within 2.5 m of the line and also between its ends. At x = 2 he is close
    // enough and at x = 3 he is not. In the last call he is only 1 m to the side, but his z of 30
    // lies before the start at 35.
    EXPECT_TRUE(DHitCatchFunc::CheckLineDriveRange({0, 0, 10}, {0, 0, 50}, {2, 0, 30}, 2.5f, foot));
    EXPECT_NEAR(foot.z, 29.9f, 0.2f);
    EXPECT_FALSE(DHitCatchFunc::CheckLineDriveRange({0, 0, 10}, {0, 0, 50}, {3, 0, 30}, 2.5f, foot));
    EXPECT_FALSE(DHitCatchFunc::CheckLineDriveRange({0, 0, 35}, {0, 0, 50}, {1, 0, 30}, 2.5f, foot));
}

}  // namespace
