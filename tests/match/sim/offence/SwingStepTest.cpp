#include <gtest/gtest.h>

#include "OffenceFixture.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAIMotion.h"

namespace {

using namespace offencetest;
using M = RunnerMotionConstType;

class SwingSteps : public OffenceTest {
  protected:
    void SetUp() override {
        OffenceTest::SetUp();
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
        EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, false), 0.39f + zone * 0.01f) << zone;
        EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(batter_swing::hit_normal, true), 0.49f + zone * 0.01f) << zone;
    }
    Info().SetStrikezoneType(strikezoneArea::out_top_left);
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
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::swing, batter_swing::hit_normal, false, true),
                    0.54f);
    EXPECT_EQ(AIFunc::GetHitStepTime(batter_hitstep::wait, batter_swing::hit_normal, false, false), 0);
}

TEST(RunStart, RotateDelayAndDurationByRole) {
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
    batter->motion->GetHitSwingMotion(false, {0.05f, 0.75f, 0}, swing, zone);
    EXPECT_EQ(zone, strikezoneArea::mid_center);
    EXPECT_EQ(swing, batter_swing::hit_normal);
    batter->motion->GetHitSwingMotion(false, {-0.27f, 1.0f, 0}, swing, zone);
    EXPECT_EQ(zone, strikezoneArea::top_left);
    Info().SetHit(false);
    Info().SetStrikeCount(2);
    batter->motion->GetHitSwingMotion(false, {0, 0.72f, 0}, swing, zone);
    EXPECT_EQ(swing, batter_swing::miss_out);
    Info().SetStrikeCount(1);
    batter->motion->GetHitSwingMotion(false, {0, 0.72f, 0}, swing, zone);
    EXPECT_EQ(swing, batter_swing::miss);
}

}  // namespace
