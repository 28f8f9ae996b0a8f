/*
 * Drives the linear, curved and accelerated runner movers directly, with no runner AI around them.
 * Each test gives a mover its leg through SetPath, then calls Update with the time since the leg
 * began, not the clock time. Positions come back through the recording callback into a shared
 * list, or go to the scene object when no callback is given. Expected values come from the leg's
 * own geometry and times, so the tests also fix what happens at a leg's exact end, past it, and
 * when time jumps backwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAIMove_Accel.h"
#include "match/sim/offence/RunnerAIMove_Curve.h"
#include "match/sim/offence/RunnerAIMove_Linear.h"
#include "match/sim/offence/RunnerAIRunPath.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tests/support/World.h"

namespace {

using namespace Zelt::Mechanism;
using engine::Vector3;

// Compares each axis on its own, so a failure names the coordinate that is off. The default of
// 1e-4 suits straight legs; curve and acceleration results are given 1e-3.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Fixes the curve's chord count at 10 for each test. The constants table is shared by the whole
// process, so the old value is kept in SetUp and put back in TearDown, before the base class tears
// down its world.
class Mover : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        savedCount = RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount);
        RunnerMotionConstTBL::Inst()
            .data[static_cast<int>(RunnerMotionConstType::defaultBazierSectionCount)] = 10;
        runner = engine::GameObject::Create("runner");
    }
    void TearDown() override {
        RunnerMotionConstTBL::Inst()
            .data[static_cast<int>(RunnerMotionConstType::defaultBazierSectionCount)] = savedCount;
        WorldTest::TearDown();
    }
    // The returned callback captures the fixture, so a mover using it must not outlive the test.
    // It also expects every placement to be a forced one.
    RunnerAIMove::PositionCallback Record() {
        return [this](Vector3 p, bool isForce) {
            placed.push_back(p);
            EXPECT_TRUE(isForce);
        };
    }
    // A built section from first to second with a straight stretch of 3 m, at 8 m/s.
    RunPathData Section() {
        RunPathData row;
        row.type = runPathType::OutField;
        row.stdBase = 1;
        row.sectionStartBase = 1;
        row.startPos = {19.1f, 0, 19.4f};
        row.endPos = {0, 0, 38.5f};
        // Equal minimum and maximum leave nothing to blend, so the section's shape is the same for
        // any blend values.
        row.curveAngleMin = row.curveAngleMax = -30;
        row.curveDistMin = row.curveDistMax = 20;
        row.linearDistMin = row.linearDistMax = 3;
        RunnerAIRunPath path;
        path.runSpeed = 8;
        return path.Build_Path(row, -1);
    }

    engine::GameObject* runner = nullptr;
    std::vector<Vector3> placed;
    float savedCount = 0;
};

TEST_F(Mover, StraightLegLandsOnItsEndAtItsReachTimeAndEndsAfter) {
    RunnerAIMove_Linear move(runner, Record());
    // The leg starts at clock time 2 and lasts 2 s, but the updates below pass time since the
    // start: 0.5 of 2 s over 10 m gives 2.5 m.
    move.SetPath(2, {0, 0, 0}, {10, 0, 0}, 2, false, true);
    EXPECT_TRUE(move.setupDone);
    // At time 0 the mover places nothing, so the first recorded position belongs to the next
    // update.
    move.Update(0);
    EXPECT_TRUE(placed.empty());
    move.Update(0.5f);
    ExpectNear(placed.back(), {2.5f, 0, 0});
    // The end time itself still counts as part of the leg and lands exactly on the end point. Only
    // a later time ends the move, and that update adds no position, which is why the count stays
    // at 2.
    move.Update(2);
    ExpectNear(placed.back(), {10, 0, 0});
    move.Update(2.01f);
    EXPECT_EQ(placed.size(), 2u);
    EXPECT_TRUE(move.moveEnd);
    EXPECT_FALSE(move.setupDone);
    // The remaining time depends only on the time passed in, 2 - 0.5 = 1.5, even though the move
    // has already ended.
    EXPECT_FLOAT_EQ(move.GetRemainTime(0.5f), 1.5f);
}

TEST_F(Mover, ZeroLengthLegEndsOnItsFirstUpdate) {
    RunnerAIMove_Linear move(runner, Record());
    // A distance of 0 gives a leg that takes no time, so the first frame is already past its end.
    // The move must finish without placing the runner and without dividing by the zero duration.
    move.SetPath(0, {1, 0, 1}, {1, 0, 1}, RunnerAIRunPath::TimeAtSpeed(0, 8), false, false);
    move.Update(1.0f / 60);
    EXPECT_TRUE(move.moveEnd);
    EXPECT_TRUE(placed.empty());
}

TEST_F(Mover, StraightLegWithoutCallbackPlacesTheSceneObject) {
    RunnerAIMove_Linear move(runner, nullptr);
    move.SetPath(0, {0, 0, 0}, {0, 0, 4}, 1, false, false);
    move.Update(0.5f);
    ExpectNear(runner->transform()->position(), {0, 0, 2});
}

TEST_F(Mover, CurvedLegRunsStraightThenAlongTheCurveByArcLength) {
    const RunPathData section = Section();
    RunnerAIMove_Curve move(runner, Record());
    move.SetPath(&section, false, 0);
    ASSERT_NEAR(section.linearMoveTime, 3.0f / 8, 1e-5f);
    // The straight stretch is 3 m at 8 m/s, 0.375 s, so half of that time must give the midpoint
    // between the start and the point where the curve begins.
    move.Update(section.linearMoveTime / 2);
    ExpectNear(placed.back(), (section.startPos + section.startCurvePos) * 0.5f);
    move.Update(section.reachTime);
    ExpectNear(placed.back(), section.endPos, 1e-3f);
    // Half-way along the curve's length lies between the chords' ends around it.
    const float half = section.linearMoveTime + (section.reachTime - section.linearMoveTime) / 2;
    // Goes back in time after the end point was reached. Neither the exact position nor a formula
    // is checked here, only that the runner is more than 5 m from both ends of the curve.
    move.Update(half);
    const Vector3 mid = placed.back();
    EXPECT_GT(Vector3::Distance(mid, section.startCurvePos), 5);
    EXPECT_GT(Vector3::Distance(mid, section.endPos), 5);
    move.Update(section.reachTime + 0.001f);
    EXPECT_TRUE(move.moveEnd);
}

TEST_F(Mover, CurvedLegCanBeJumpedBackAndForth) {
    const RunPathData section = Section();
    RunnerAIMove_Curve move(runner, Record());
    move.SetPath(&section, false, 0);
    for (float t = 0.05f; t < section.reachTime; t += 0.05f) move.Update(t);
    const Vector3 late = placed.back();
    // Each update in the loop recorded one position, so the count times the step gives back the
    // time of the last one. The loop sums its steps in floats, hence the tolerance when the two
    // late positions are compared.
    const float lateTime = placed.size() * 0.05f;
    move.Update(0.3f);
    const Vector3 early = placed.back();
    // A mover with no past updates is the reference. Going back to 0.3 s must give exactly its
    // position, which fails if the used mover keeps progress along the curve from its later
    // updates.
    RunnerAIMove_Curve fresh(runner, Record());
    fresh.SetPath(&section, false, 0);
    fresh.Update(0.3f);
    EXPECT_EQ(placed.back(), early);
    fresh.Update(lateTime);
    ExpectNear(placed.back(), late, 1e-3f);
}

TEST_F(Mover, CurvedMoverResetKeepsTheRunnersSections) {
    const std::vector<RunPathData> sections{Section()};
    RunnerAIMove_Curve move(runner, Record());
    move.SetForecastPath(&sections);
    move.SetPath(&sections.front(), false, 0);
    // The mover only points at the section list, which belongs to the caller. Reset must drop the
    // pointer and leave the sections and their chord lengths as they were.
    move.Reset();
    EXPECT_EQ(move.forecastPath, nullptr);
    EXPECT_EQ(sections.size(), 1u);
    EXPECT_FALSE(sections.front().curveSectionList.empty());
}

TEST_F(Mover, CurveOfNoLengthNeverDivides) {
    RunPathData section = Section();
    // Leaves the curve a duration of 0 s. A progress computed as time over duration would then be
    // 0/0, so the position must be finite and equal the section's end.
    section.reachTime = section.linearMoveTime;
    RunnerAIMove_Curve move(runner, Record());
    move.SetPath(&section, false, 0);
    move.Update(section.reachTime);
    ASSERT_FALSE(placed.empty());
    EXPECT_TRUE(placed.back().isFinite());
    ExpectNear(placed.back(), section.endPos, 1e-3f);
    RunnerAIMove_Curve empty(runner, Record());
    // A mover that was given no path places nothing, so the list still holds the single position
    // from above.
    empty.Update(0.1f);
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(Mover, RunnerNearerThanTheAccelerationDistanceEndsWhenItIsCovered) {
    RunnerAIMove_Accel move(runner, Record());
    move.SetPath(0, {0, 0, 0}, {0, 0, 4}, AccelRunData(3, 8, 6), false, false);
    AccelRunData law(3, 8, 6);
    // The force has to be set before a time can be asked for a distance. With 5 m/s gained in
    // 12/11 s, 4 m take about 0.82 s instead of the full 1.09 s.
    law.SetAccelForce(law.GetReachTime(), false);
    EXPECT_FLOAT_EQ(move.GetReachTime(), law.GetTimeByDistance(4));
    EXPECT_LT(move.GetReachTime(), law.GetReachTime());
    move.Update(move.GetReachTime());
    ExpectNear(placed.back(), {0, 0, 4}, 1e-3f);
    ExpectNear(move.GetEndPos(), {0, 0, 4});
}

TEST_F(Mover, AccelerationBeforeACurveLeavesFifteenDegreesOffTheLine) {
    RunnerAIMove_Accel move(runner, Record());
    // With a curve to follow, the leg covers just the 6 m of acceleration and not the 20 m to the
    // target, and it heads 15 degrees off the straight line. Its time is 2 * 6 / (3 + 8) = 12/11
    // s.
    move.SetPath(1, {0, 0, 0}, {0, 0, 20}, AccelRunData(3, 8, 6), true, false);
    EXPECT_NEAR(Vector3::Angle(move.accelDirection, {0, 0, 1}), 15, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(move.GetEndPos(), {0, 0, 0}), 6, 1e-4f);
    EXPECT_FLOAT_EQ(move.GetReachTime(), 12.0f / 11.0f);
    move.Update(move.GetReachTime());
    ExpectNear(placed.back(), move.GetEndPos(), 1e-3f);
}

TEST_F(Mover, BatterNearTheComparePointStopsShortOfTheFullAcceleration) {
    const Vector3 compare = AIFunc::GetBatterComparePos();
    const Vector3 start = compare - Vector3(0, 0, 4.5f);
    RunnerAIMove_Accel move(runner, Record());
    // The compare point is 4.5 m away, 1.5 m short of the full 6 m. The leg's time is cut by those
    // 1.5 m at full speed: 12/11 - 0.1875, about 0.903 s.
    move.SetPath(0, start, {19.1f, 0, 19.4f}, AccelRunData(3, 8, 6), false, true);
    const float full = 12.0f / 11.0f;
    EXPECT_FLOAT_EQ(move.GetReachTime(), full - 1.5f / 8);
    EXPECT_EQ(move.GetEndPos(), compare);
    move.Update(move.GetReachTime());
    // The shortened time is an approximation: by the acceleration law 0.903 s cover about 4.58 m,
    // not 4.5 m. That is why 0.1 m of slack is allowed here.
    EXPECT_NEAR(Vector3::Distance(placed.back(), compare), 0, 0.1f);
}

TEST_F(Mover, BatterFarFromTheComparePointRunsOnAtFullSpeedToIt) {
    const Vector3 compare = AIFunc::GetBatterComparePos();
    const Vector3 start = compare - Vector3(0, 0, 8);
    RunnerAIMove_Accel move(runner, Record());
    // Of the 8 m, 6 m are run while accelerating and the last 2 m at 8 m/s, so the leg takes 12/11
    // + 0.25, about 1.34 s.
    move.SetPath(0, start, {19.1f, 0, 19.4f}, AccelRunData(3, 8, 6), false, true);
    EXPECT_TRUE(move.needMoreAccel);
    EXPECT_FLOAT_EQ(move.GetReachTime(), 12.0f / 11.0f + 2.0f / 8);
    move.Update(move.GetReachTime());
    ExpectNear(placed.back(), compare, 1e-3f);
    move.Update(0.5f);
    const Vector3 early = placed.back();
    // 1.2 s lies past the acceleration, which ends at about 1.09 s. Returning to 0.5 s must bring
    // back the accelerating part exactly, so the full-speed part may not overwrite the law for
    // good.
    move.Update(1.2f);
    move.Update(0.5f);
    EXPECT_EQ(placed.back(), early);
}

TEST_F(Mover, ShiftedStartTimeMovesTheLegOn) {
    RunnerAIMove_Linear move(runner, Record());
    move.SetPath(5, {0, 0, 0}, {10, 0, 0}, 2, false, false);
    // Half a second of progress is gained by moving the start back from 5 to 4.5. At clock time 6
    // the leg is then 1.5 s old, three quarters of its 2 s, which gives 7.5 m.
    move.SetTimeToPosition(0.5f);
    EXPECT_FLOAT_EQ(move.startTime, 4.5f);
    move.Update(6 - move.startTime);
    ExpectNear(placed.back(), {7.5f, 0, 0});
}

}  // namespace
