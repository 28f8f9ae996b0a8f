/*
 * Checks the timing tables and lookups around the swing, the batter's start for first and the
 * catcher's motions. The fixture overwrites the motion constants with values that are easy to tell
 * apart, so a wrong zone or hand shows up as a wrong time. Most tests call a lookup and compare
 * its result directly. The batter's start is different: it is queued in the invoke manager and
 * fires when the defence clock passes the end of the swing, so that test moves the clock by hand.
 */
#include <gtest/gtest.h>

#include <utility>

#include "OffenceFixture.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAIMotion.h"

namespace {

using namespace offencetest;
using M = RunnerMotionConstType;

class SwingSteps : public OffenceTest {
  protected:
    void SetUp() override {
        OffenceTest::SetUp();
        // Gives the nine zones their own times, 0.40 to 0.48 for the right hand and 0.50 to 0.58
        // for the left. This relies on the nine entries of a hand being consecutive in the enum,
        // starting at the top left.
        for (int zone = 0; zone < 9; ++zone) {
            SetMotion(static_cast<M>(static_cast<int>(M::time_top_left_swing_R) + zone),
                      0.40f + zone * 0.01f);
            SetMotion(static_cast<M>(static_cast<int>(M::time_top_left_swing_L) + zone),
                      0.50f + zone * 0.01f);
        }
        SetMotion(M::time_power_swing, 0.55f);
        SetMotion(M::time_bunt_swing, 0.6f);
        SetMotion(M::time_hit, 0.15f);
        SetMotion(M::time_bunt_hit, 0.2f);
        SetMotion(M::time_hit_ready, 0.25f);
    }
};

TEST_F(SwingSteps, NormalSwingIsTimedByZoneAndHand) {
    for (int zone = 1; zone <= 9; ++zone) {
        Info().SetStrikezoneType(static_cast<strikezoneArea>(zone));
        // The zones count from 1 but the table offsets from 0, which is why the base is 0.39: zone
        // 1 gives 0.40 and zone 5 gives 0.44. The left hand is 0.1 s slower throughout.
        EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, false), 0.39f + zone * 0.01f) << zone;
        EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, true), 0.49f + zone * 0.01f) << zone;
    }
    Info().SetStrikezoneType(strikezoneArea::out_top_left);
    // A pitch outside the zone has no normal swing entry and gives 0. The power and bunt swings
    // below still get their times, because they don't depend on the zone.
    EXPECT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, false), 0);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_power, true), 0.55f);
    EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::bunt_swing, false), 0.6f);
    EXPECT_EQ(AIFunc::GetSwingTime(batter_swing::miss, false), 0);
}

TEST_F(SwingSteps, HitStepTimes) {
    Info().SetStrikezoneType(strikezoneArea::mid_center);
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::hit, batter_swing::hit_normal, false, false),
                    0.15f);
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::hit, batter_swing::hit_normal, true, false), 0.2f);
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::ready, batter_swing::hit_normal, false, false),
                    0.25f);
    // The swing step passes on to the swing time: the centre is zone 5, so a left-handed swing
    // takes 0.49 + 0.05 = 0.54 s.
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::swing, batter_swing::hit_normal, false, true),
                    0.54f);
    EXPECT_EQ(AIFunc::GetHitStepTime(batter_hitstep::wait, batter_swing::hit_normal, false, false), 0);
}

TEST(RunStart, RotateDelayAndDurationByRole) {
    // The pitcher's delay depends on the second argument, 0.3 s at 1 and 0.2 s at 31, while the
    // shortstop already gets 0.2 s at 1.
    EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION::ePP_P, 1), 0.3f);
    EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION::ePP_P, 31), 0.2f);
    EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION::ePP_SS, 1), 0.2f);
    EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDuration(32), 0.1f);
    EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDuration(3), 0.4f);
}

TEST_F(SwingSteps, ContactInsideBothDeadZonesSwingsThroughTheCentre) {
    RunnerAI* batter = Add(E_PLAYER_POSITION::ePP_BATTER);
    Info().SetHit(true);
    batter_swing swing = batter_swing::none;
    strikezoneArea zone = strikezoneArea::none;
    // The contact point is a little off the middle on both axes, yet close enough to count as the
    // centre. The next one is far enough out on both axes to pick the top-left zone.
    batter->motion->GetHitSwingMotion(false, {0.05f, 0.75f, 0}, swing, zone);
    EXPECT_EQ(zone, strikezoneArea::mid_center);
    EXPECT_EQ(swing, batter_swing::hit_normal);
    batter->motion->GetHitSwingMotion(false, {-0.27f, 1.0f, 0}, swing, zone);
    EXPECT_EQ(zone, strikezoneArea::top_left);
    Info().SetHit(false);
    // Without a hit the swing is a miss, and the strike count picks which: with two strikes
    // already it is the strikeout version, with one the plain miss.
    Info().SetStrikeCount(2);
    batter->motion->GetHitSwingMotion(false, {0, 0.72f, 0}, swing, zone);
    EXPECT_EQ(swing, batter_swing::miss_out);
    Info().SetStrikeCount(1);
    batter->motion->GetHitSwingMotion(false, {0, 0.72f, 0}, swing, zone);
    EXPECT_EQ(swing, batter_swing::miss);
}

struct RunStartCase {
    const char* name;
    batter_swing swing;
    bool foul, rewind, scheduled;
};

class BatterRunStart : public SwingSteps, public ::testing::WithParamInterface<RunStartCase> {};

// A fair swing in the hit rewind starts the batter-runner on the defence clock once the swing
// is through; fouls, home-run swings and swings outside the rewind start nothing.
TEST_P(BatterRunStart, IsScheduledAfterTheSwing) {
    const RunStartCase c = GetParam();
    // Pending calls live in static state shared by the whole process. One left by an earlier case
    // would make IsInvoking true and hide a start that was never queued.
    DInvokeManager::Reset();
    Info().SetStrikezoneType(strikezoneArea::mid_center);
    Info().SetSwingType(c.swing);
    Info().SetHit(true);
    Info().SetFoul(c.foul);
    DefenseManager* defence = Instance::DEFENSE_MANAGER();
    // The clock is set before the swing because the start is timed from it. A value other than
    // zero also shows that the delay is added to the current time.
    defence->SetCurTime(10);
    AIFunc::SetBatterHitStep(batter_hitstep::swing, c.rewind);
    EXPECT_EQ(DInvokeManager::IsInvoking("offense_OnRun"), c.scheduled) << c.name;
    if (!c.scheduled) return;
    const float swingTime = AIFunc::GetSwingTime(c.swing, false);
    // Steps 0.01 s to each side of the end of the swing. A normal swing takes 0.44 s here, so the
    // call is still pending at 10.43 and has fired by 10.45. Update has to be called for a due
    // start to fire.
    defence->SetCurTime(10 + swingTime - 0.01f);
    DInvokeManager::Update();
    EXPECT_TRUE(DInvokeManager::IsInvoking("offense_OnRun")) << c.name;
    defence->SetCurTime(10 + swingTime + 0.01f);
    DInvokeManager::Update();
    EXPECT_FALSE(DInvokeManager::IsInvoking("offense_OnRun")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Swings, BatterRunStart,
    ::testing::Values(RunStartCase{"fair", batter_swing::hit_normal, false, true, true},
                      RunStartCase{"power", batter_swing::hit_power, false, true, true},
                      RunStartCase{"foul", batter_swing::hit_normal, true, true, false},
                      RunStartCase{"home run", batter_swing::hit_homerun_1, false, true, false},
                      RunStartCase{"outside the rewind", batter_swing::hit_normal, false, false, false}));

TEST(CatcherHelpers, MotionGridAndCatchTimes) {
    // Columns and rows run from -1 to 3, hence the + 1 when indexing. The inner 3 by 3 block holds
    // motions 1 to 9 for balls in the zone, and the ring around it holds 10 to 17 for balls
    // outside.
    constexpr int kGrid[5][5] = {
        {17, 17, 16, 15, 15}, {17, 9, 8, 7, 15}, {14, 6, 5, 4, 13}, {12, 3, 2, 1, 10}, {12, 12, 11, 10, 10}};
    for (int y = -1; y <= 3; ++y)
        for (int x = -1; x <= 3; ++x)
            EXPECT_EQ(AIFunc::GetCatcherMotionNo(x, y), kGrid[y + 1][x + 1]) << x << y;
    // Two or more cells away from the zone there is no entry, and the result falls back to 1.
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(4, 0), 1);
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(0, -2), 1);
    // Motions run from 1 to 17. The numbers just outside, 0 and 18, become 5, the centre of the
    // grid, while 17 is kept.
    EXPECT_EQ(AIFunc::GetCatchPos(0), 5);
    EXPECT_EQ(AIFunc::GetCatchPos(18), 5);
    EXPECT_EQ(AIFunc::GetCatchPos(17), 17);

    // Pairs of motion and length in frames at 60 a second: motion 1 takes 17 / 60, about 0.28 s.
    // The last two pairs are out of range and get 30 frames, half a second.
    const std::pair<int, int> frames[] = {{1, 17},  {9, 17},  {10, 30}, {11, 31}, {12, 34}, {13, 36},
                                          {14, 36}, {15, 48}, {16, 51}, {17, 47}, {0, 30},  {18, 30}};
    for (auto [motion, n] : frames)
        EXPECT_FLOAT_EQ(AIFunc::GetCatcherCatchMotionTime(motion), n / 60.0f) << motion;
}

TEST_F(SwingSteps, CatchMotionByWhereTheBallCrossesThePlate) {
    const engine::Rect zone = Info().StrikeZoneSize();
    // The height is taken slightly above the exact middle, which keeps it in the middle row. With
    // column 0 that is motion 6 in the grid above.
    const float w = zone.width, h = zone.height, m = zone.y + h * 0.5f + 0.1f;
    int motion = 0, spare = 0;
    float xRate = 0, yRate = 0;
    // The negative-x edge of the zone at mid height: column 0, no spare.
    AIFunc::GetCatcherCatchMotion({-w / 2, m, 0}, motion, spare, xRate, yRate);
    EXPECT_FLOAT_EQ(xRate, 0);
    EXPECT_EQ(motion, 6);
    EXPECT_EQ(spare, 6);
    // A little further out reads as the edge.
    AIFunc::GetCatcherCatchMotion({-w / 2 - 0.1f * w, m, 0}, motion, spare, xRate, yRate);
    EXPECT_FLOAT_EQ(xRate, 0);
    EXPECT_EQ(spare, 6);
    // Above the zone and beyond it on the first-base side.
    AIFunc::GetCatcherCatchMotion({w, m + h, 0}, motion, spare, xRate, yRate);
    EXPECT_GT(xRate, 1);
    EXPECT_GT(yRate, 1);
    EXPECT_EQ(motion, 1);
    EXPECT_EQ(spare, 10);
}

TEST(CatcherHelpers, FramingPullsTheGloveTowardTheZone) {
    // Outer rates move 0.04 towards the middle: 0.8 becomes 0.76 and 0.1 becomes 0.14. The rows at
    // 0.2 and 0.7 for x, and 0.1 and 0.6 for y, must come back unchanged, as must a point in
    // between.
    struct Case {
        float x, y, fx, fy;
    } cases[] = {{0.8f, 0.7f, 0.76f, 0.66f},
                 {0.1f, 0.05f, 0.14f, 0.09f},
                 {0.2f, 0.1f, 0.2f, 0.1f},
                 {0.7f, 0.6f, 0.7f, 0.6f},
                 {0.5f, 0.3f, 0.5f, 0.3f}};
    for (const Case& c : cases) {
        float fx = 0, fy = 0;
        AIFunc::GetFramingRate(c.x, c.y, fx, fy);
        EXPECT_FLOAT_EQ(fx, c.fx) << c.x;
        EXPECT_FLOAT_EQ(fy, c.fy) << c.y;
    }
}

}  // namespace
