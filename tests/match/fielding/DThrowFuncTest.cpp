/*
 * Checks the speed, duration and height of a fielder's throws by comparing DThrowFunc's results
 * with motion formulas and hand-worked numbers. Each test starts from the same thrower, built by
 * the fixture, and varies his role, his arm, the distance or the ball's slowing. The slowing sits
 * in a table shared by the whole process, so it is saved before each test and put back after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/fielding/DThrowFunc.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"

namespace Zelt::Mechanism {
namespace {

using D = DEFENSE_DIRECTION;
using engine::Vector3;

// A right-handed fielder without a model 100 m out, facing home plate, with a 30 m/s arm.
class ThrowRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read before SetDecrease overwrites the entry, or TearDown would put back 6 instead of
        // the earlier value.
        saved = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
        SetDecrease(6);
        Role(E_PLAYER_POSITION::ePP_SS);
    }
    void TearDown() override { SetDecrease(saved); }
    static void SetDecrease(float value) {
        BallPhysicsConstantsTBL::Inst().AddData(
            static_cast<int>(BallPhysicsConstantsType::ThrowBallSpeedDecrease), value);
    }
    // Binding the actor copies its attributes: the arm is set again after.
    void Role(E_PLAYER_POSITION role) {
        actor.playerRole = role;
        thrower.SetPlayer(&actor);
        thrower.SetPosition_Force(kAt);
        thrower.Base_Throw_Speed = 30;
        // A percentage, like the rates below: a throw to no given side varies by 10 % around 30,
        // from 27 to 33, while one to the back gives 30 * 80 / 100 = 24.
        thrower.Throw_Speed_Deviation = 10;
        thrower.Throw_Front_Speed_Rate = 100;
        thrower.Throw_Back_Speed_Rate = 80;
        thrower.Throw_ForeHand_Speed_Rate = 90;
        thrower.Throw_BackHand_Speed_Rate = 70;
    }

    static constexpr Vector3 kAt{0, 0, 100};
    // The point d metres away toward home plate (behind him for negative d).
    static Vector3 Ahead(float d) { return {0, 0, 100 - d}; }

    float saved = 0;
    // Declared before the thrower, which is bound to its address, so that it is destroyed after
    // him.
    Actor actor;
    DPlayer thrower;
};

TEST_F(ThrowRules, SpeedFollowsTheSideThrownTo) {
    EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(&thrower, D::Front), 30);
    EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(&thrower, D::Back), 24);
    EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(&thrower, D::ForeHand), 27);
    EXPECT_FLOAT_EQ(DThrowFunc::CalcSpeed(&thrower, D::BackHand), 21);
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        const float free = DThrowFunc::CalcSpeed(&thrower, D::None);
        EXPECT_GE(free, 27);
        EXPECT_LE(free, 33);
    }
    EXPECT_EQ(DThrowFunc::CalcSpeed(nullptr, D::Front), 0);
}

TEST_F(ThrowRules, TheFlightIsTheSmallerRootOfTheDeceleratedThrow) {
    float t = 0;
    ASSERT_TRUE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(30), MBaseType::Base2, t, false));
    // Solves 30 = 30t - 3t^2. The root is sqrt(540) = 23.24, so t is about 1.13 s; the larger
    // solution would be the ball coming back after it had stopped.
    EXPECT_NEAR(t, (30 - std::sqrt(900.0f - 360)) / 6, 1e-5f);
    // Thrown to the back the arm is slower.
    ASSERT_TRUE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(-30), MBaseType::Base2, t, false));
    EXPECT_NEAR(t, (24 - std::sqrt(576.0f - 360)) / 6, 1e-5f);
    // With no slowing the formula above would divide by zero, so the time has to come from
    // distance over speed: 30 / 30 = 1 s.
    SetDecrease(0);
    ASSERT_TRUE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(30), MBaseType::Base2, t, false));
    EXPECT_FLOAT_EQ(t, 1);
}

TEST_F(ThrowRules, ABallThatStopsShortIsNoThrowEvenForAnInfielder) {
    float t = 0;
    // 30 m/s losing 6 m/s^2 stops after 75 m.
    EXPECT_FALSE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(80), MBaseType::Base2, t, false));
    // A refused throw still writes the time, as the largest float, so it loses when compared with
    // any real time.
    EXPECT_EQ(t, std::numeric_limits<float>::max());
    // Outfielders may exceed the angle limit when throwing to the relay, so this refusal can only
    // come from the distance.
    Role(E_PLAYER_POSITION::ePP_CF);
    EXPECT_FALSE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(80), MBaseType::Relay, t, false));
    EXPECT_FALSE(DThrowFunc::CalcThrowTime(nullptr, kAt, Ahead(8), MBaseType::Relay, t, false));
}

TEST_F(ThrowRules, AnOutfielderNeedingOverTwentyDegreesMustUseTheRelay) {
    Role(E_PLAYER_POSITION::ePP_LF);
    SetDecrease(0);
    thrower.Base_Throw_Speed = 20;
    float t = 0;
    // 70 m at 20 m/s hangs 3.5 s: atan(2.4525 * 3.5 / 20) is 23 degrees.
    EXPECT_FALSE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(70), MBaseType::BaseH, t, false));
    EXPECT_TRUE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(70), MBaseType::Relay, t, false));
    EXPECT_FLOAT_EQ(t, 3.5f);
    // 50 m takes 2.5 s, which gives about 17 degrees and stays under the limit.
    EXPECT_TRUE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(50), MBaseType::BaseH, t, false));
    Role(E_PLAYER_POSITION::ePP_SS);
    // Role has just put the arm back to 30, so the slow arm must be set again.
    thrower.Base_Throw_Speed = 20;
    EXPECT_TRUE(DThrowFunc::CalcThrowTime(&thrower, kAt, Ahead(70), MBaseType::BaseH, t, false));
}

TEST_F(ThrowRules, VerticalSpeedsLandTheBallWhereAsked) {
    auto heightAt = [](float vy, float h0, float t) {
        return h0 + vy * t - DThrowFunc::kHalfGravity * t * t;
    };
    // The arguments are flight time, release height and catch height: (1.5 - 1.8) / 1.2 + 4.905 *
    // 1.2 gives about 5.64 m/s upward.
    const float vy = DThrowFunc::CalcYSpeed_WithHandHeight(1.2f, 1.8f, 1.5f);
    EXPECT_NEAR(heightAt(vy, 1.8f, 1.2f), 1.5f, 1e-5f);
    // 30 m at 25 m/s, caught 1 m short at 1.2 m.
    const float toTarget = DThrowFunc::CalcToTargetYSpeed(25, {}, {0, 0, 30}, 1.8f, 1.2f, 1);
    EXPECT_NEAR(heightAt(toTarget, 1.8f, 29.0f / 25), 1.2f, 1e-4f);
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        // The shortfall is drawn at random, so the test solves for the moment the height reaches
        // zero and turns it into a distance at 25 m/s.
        const float bound = DThrowFunc::CalcOneBoundYSpeed(25, {}, {0, 0, 40}, 1.8f);
        // It lands between 34 and 38 m, 5 to 15 percent short.
        const float landing = (bound + std::sqrt(bound * bound + 4 * DThrowFunc::kHalfGravity * 1.8f)) /
                              (2 * DThrowFunc::kHalfGravity) * 25;
        EXPECT_GE(landing, 34 - 1e-3f);
        EXPECT_LE(landing, 38 + 1e-3f);
    }
}

TEST_F(ThrowRules, OnlyInfieldersButThePitcherAndCatcherThrowOnTheRun) {
    // Starts away from zero to show that a refusal also resets the angle.
    float angle = 5;
    EXPECT_FALSE(DThrowFunc::RunningThrowPossible(nullptr, {0, 0, 1}, {10, 0, 0}, angle));
    EXPECT_EQ(angle, 0);
    Role(E_PLAYER_POSITION::ePP_P);
    EXPECT_FALSE(DThrowFunc::RunningThrowPossible(&thrower, {0, 0, 1}, {10, 0, 0}, angle));
    Role(E_PLAYER_POSITION::ePP_CF);
    EXPECT_FALSE(DThrowFunc::RunningThrowPossible(&thrower, {0, 0, 1}, {10, 0, 0}, angle));
    EXPECT_FLOAT_EQ(DThrowFunc::CalcThrowMotionTime(), 0.7f);
}

}  // namespace
}  // namespace Zelt::Mechanism
