/*
 * Checks the curve a ball's path is evaluated on: a spline is initialized with a point count and
 * points, then asked for positions by a parameter from 0 to 1. The tests cover its ends, its
 * accuracy between points, refused or repeated input, and the throw ratio, rotation and start
 * position applied on top.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LogCapture.h"
#include "match/ball/Spline.h"

namespace {

using engine::Vector3;

// A ball slowing down along z, rising and falling in y, drifting in x: quadratic in the point
// index, which the curve reproduces exactly away from the ends.
std::vector<Vector3> Path(int n) {
    // For example, index 5 gives x 0.25, y 1.8 and z 9.5.
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) {
        float u = static_cast<float>(i);
        points.push_back({0.01f * u * u, 1.8f + 0.05f * u - 0.01f * u * u, 2.0f * u - 0.02f * u * u});
    }
    return points;
}

// Compares by component with a tolerance, for results that pass through float arithmetic; values
// that must be returned unchanged use EXPECT_EQ instead.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Spline, EvaluatesToZeroBeforeInitialize) {
    Spline spline;
    EXPECT_EQ(spline.FindSplinePoint(0.5f), Vector3::zero());
}

// Parameters outside 0 to 1 are clamped to the end points, with no extrapolation.
TEST(Spline, EndsOnItsLastPointAndStaysThere) {
    Spline spline;
    auto points = Path(8);
    ASSERT_TRUE(spline.Initialize(8, points));
    EXPECT_EQ(spline.FindSplinePoint(1.0f), points[7]);
    EXPECT_EQ(spline.FindSplinePoint(3.0f), points[7]);
    EXPECT_EQ(spline.FindSplinePoint(0.0f), points[0]);
    EXPECT_EQ(spline.FindSplinePoint(-0.5f), points[0]);
}

TEST(Spline, PassesThroughEveryControlPointAndFollowsAQuadraticInside) {
    Spline spline;
    auto points = Path(8);
    spline.Initialize(8, points);
    // Eight points make seven segments, so point i lies at i / 7.
    for (int i = 0; i < 8; ++i) ExpectNear(spline.FindSplinePoint(i / 7.0f), points[i]);
    // Inside, y and z are exact for a quadratic; x too, past the first segment.
    for (float u : {1.25f, 2.5f, 4.75f}) {
        Vector3 p = spline.FindSplinePoint(u / 7.0f);
        ExpectNear(p, {0.01f * u * u, 1.8f + 0.05f * u - 0.01f * u * u, 2.0f * u - 0.02f * u * u});
    }
}

// Both loops add up t in the same way and so evaluate at identical values, which lets x and y be
// compared exactly.
TEST(Spline, ThrowRatioScalesOnlyTheDistance) {
    Spline spline;
    auto points = Path(6);
    spline.Initialize(6, points);
    std::vector<Vector3> full;
    for (float t = 0; t <= 1.0f; t += 0.05f) full.push_back(spline.FindSplinePoint(t));
    spline.SetThrowRatio(0.5f);
    int i = 0;
    for (float t = 0; t <= 1.0f; t += 0.05f, ++i) {
        Vector3 half = spline.FindSplinePoint(t);
        EXPECT_EQ(half.x, full[i].x);
        EXPECT_EQ(half.y, full[i].y);
        EXPECT_FLOAT_EQ(half.z, full[i].z * 0.5f);
    }
}

// Three equal points in a row give zero differences, where an unguarded division would yield NaN
// or infinity.
TEST(Spline, RepeatedValuesStayFinite) {
    Spline spline;
    std::vector<Vector3> points{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {1, 2, 3}, {2, 2, 6}};
    spline.Initialize(5, points);
    for (float t = 0; t <= 1.0f; t += 0.01f) EXPECT_TRUE(spline.FindSplinePoint(t).isFinite()) << t;
}

TEST(Spline, FewerThanThreePointsAreRefused) {
    Spline spline;
    auto points = Path(2);
    engine::LogCapture log;
    EXPECT_FALSE(spline.Initialize(2, points));
    // A count of 5 with two points supplied is refused too, and the spline still evaluates to
    // zero.
    EXPECT_FALSE(spline.Initialize(5, points));
    EXPECT_EQ(log.Count("path refused"), 2);
    EXPECT_EQ(spline.FindSplinePoint(0.5f), Vector3::zero());
}

// Rotation and start position have no effect until SetApplyRotate. FindPosition then turns the
// point first and adds the start afterwards, while FindABSPosition keeps giving the unturned one.
TEST(Spline, AppliedRotationTurnsAndMovesThePath) {
    Spline spline;
    auto points = Path(5);
    spline.Initialize(5, points);
    auto turn = engine::Quaternion::Euler(0, 180, 0);
    spline.SetRotation(turn);
    spline.SetStartPos({1, 0, 18});
    EXPECT_EQ(spline.FindPosition(0.5f), spline.FindSplinePoint(0.5f));
    spline.SetApplyRotate(true);
    ExpectNear(spline.FindPosition(0.5f), turn * spline.FindSplinePoint(0.5f) + Vector3{1, 0, 18});
    EXPECT_EQ(spline.FindABSPosition(0.5f), spline.FindSplinePoint(0.5f));
}

}  // namespace
