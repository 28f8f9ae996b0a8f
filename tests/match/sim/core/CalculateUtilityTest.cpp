/*
 * Checks the plane geometry of CalculateUtility against values worked out by hand: angles,
 * rotations, distances, offsets from a line and the feet of a fielder covering a base. The
 * functions are static and most cases need only their arguments; the base cover case runs on the
 * SimTest fixture.
 */
#include <gtest/gtest.h>

#include "engine/Quaternion.h"
#include "match/sim/core/CalculateUtility.h"
#include "tests/support/SimFixture.h"

using namespace Zelt::Mechanism;
using V = engine::Vector3;
using C = CalculateUtility;

namespace {

void ExpectNear(V a, V b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CalculateUtility, AngleXZWithItsQuirks) {
    struct Case {
        V a, b;
        float angle;
    };
    // The results fit the angle of b less the angle of a, each counted from +x toward +z with
    // height ignored and a zero vector counted as 0. From +z to +x is 0 - 90 = -90. A half turn
    // comes out as -180, whichever way it is taken.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, -90},   {{1, 0, 0}, {0, 0, 1}, 90},  {{0, 0, 1}, {0, 0, -1}, -180},
        {{0, 0, 1}, {0, 0, 0}, -90},   {{0, 0, 0}, {1, 0, 0}, 0},   {{0, 5, 2}, {0, -3, 9}, 0},
        {{3, 0, 0}, {-7, 0, 0}, -180}, {{1, 0, 1}, {-1, 0, 1}, 90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(C::GetAngleXZ(c.a, c.b), c.angle, 1e-3f)
            << c.a.x << "," << c.a.z << " to " << c.b.x << "," << c.b.z;
}

TEST(CalculateUtility, RotationsAndDirections) {
    ExpectNear(C::RotateVectorToAngle({1, 5, 0}, 90), {0, 0, 1});
    // Angles run from 0 up to 360, so straight down is 270 and not -90.
    EXPECT_NEAR(C::Vector2Angle({0, 0}, {0, -1}), 270.0f, 1e-4f);
    EXPECT_NEAR(C::Vector2Angle({0, 0}, {-1, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(C::Vector2Angle({1, 1}, {2, 2}), 45.0f, 1e-4f);
    EXPECT_EQ(C::Vector2Angle({1, 1}, {1, 1}), 0.0f);
}

float Yaw(V dir) {
    const float yaw = engine::Quaternion::LookRotation(dir).eulerAngles().y;
    // Brings a yaw above 180 to its negative equal, such as 270 to -90.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

TEST(CalculateUtility, MidRotationOnEitherSide) {
    struct Case {
        float a, b, left, right;
    };
    // Left is halfway along the turn of growing yaw from a to b, and right is its opposite. From
    // -170 to 170 that turn is 340 degrees, so left is 0, although the short way passes through
    // 180.
    for (const Case& c : {Case{10, 50, 30, -150}, Case{-50, -10, -30, 150}, Case{-170, 170, 0, -180},
                          Case{90, -90, 180, 0}}) {
        const engine::Quaternion qa = engine::Quaternion::Euler(0, c.a, 0);
        const engine::Quaternion qb = engine::Quaternion::Euler(0, c.b, 0);
        const float left = Yaw(C::CalcMidRotPosition(qa, qb, true));
        const float right = Yaw(C::CalcMidRotPosition(qa, qb, false));
        // The remainder makes yaws a full turn apart equal: 180 against -180 differs by 360, which
        // leaves 0.
        EXPECT_NEAR(std::fabs(std::remainder(left - c.left, 360.0f)), 0.0f, 1e-2f) << c.a << " " << c.b;
        EXPECT_NEAR(std::fabs(std::remainder(right - c.right, 360.0f)), 0.0f, 1e-2f) << c.a << " " << c.b;
    }
}

TEST(CalculateUtility, AdjustedPositions) {
    // Forward along the line from home plate through the point, across to the right of it.
    ExpectNear(C::CalcAdjustXZPosition({0, 0, 10}, 1, 2), {1, 0, 12});
    ExpectNear(C::CalcAdjustXZPosition({10, 0, 0}, 0, 2), {12, 0, 0});
}

TEST(CalculateUtility, DistanceToALineFromHome) {
    EXPECT_NEAR(C::DistanceBetweenPointAndLine({3, 0, 10}, {0, 0, 0}, {0, 0, 20}), 3.0f, 1e-4f);
    // Beyond the line's end: measured to the end point.
    EXPECT_NEAR(C::DistanceBetweenPointAndLine({0, 0, 30}, {0, 0, 0}, {0, 0, 20}), 10.0f, 1e-4f);
    // Ends equally far from home plate: measured to the end, never a number that is none.
    EXPECT_NEAR(C::DistanceBetweenPointAndLine({0, 0, 0}, {10, 0, 0}, {0, 0, 10}), 10.0f, 1e-4f);
}

TEST(CalculateUtility, MeetPointOnTheBat) {
    // The point drops square onto the bat's line: 0.5 along it stays, the 0.3 above it goes.
    ExpectNear(C::GetMeetPos({0, 0, 0}, {1, 0, 0}, {0.5f, 0.3f, 0}), {0.5f, 0, 0});
}

using BaseCover = SimTest;

TEST_F(BaseCover, WithoutARunnerTheStandardFeetFaceTheThrower) {
    // Starts false, so the true expected below can only come from the call.
    bool originalFeet = false;
    const V pos = C::CalcFeetAdjustBaseCoverPos(MBaseType::Base2, {0, 0, 0}, false, originalFeet);
    EXPECT_TRUE(originalFeet);
    // Facing home plate from second base, the right-hander's feet stand to his left and forward.
    ExpectNear(pos, {0.3f, 0, 38.2f}, 1e-3f);
}

}  // namespace
