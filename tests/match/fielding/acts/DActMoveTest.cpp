/*
 * Steps a DActMove through chosen times and checks where it places the fielder. The act reads and
 * writes his position through two callbacks given to Setup, which here lead to a plain vector. The
 * first Update past the start time only marks the start, so most tests spend a small step on that
 * before they measure. PositionAt answers for a time without moving him, and the last test
 * compares the two forms of Update.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "match/fielding/acts/DActMove.h"

using engine::Vector3;
using Zelt::Mechanism::DActMove;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class DActMoveTest : public ::testing::Test {
  protected:
    // Both callbacks work on the fixture's position, so a test can put the fielder somewhere
    // before the move starts. Setup may be called again on the same act to give it a new path.
    void Setup(float start, float end, Vector3 from, Vector3 to, bool accel, bool atStartTimePos = false) {
        move.Setup([this] { return position; }, [this](Vector3 p) { position = p; }, start, end, from, to,
                   atStartTimePos, accel, accel ? 10.0f : 0.0f);
    }
    DActMove move;
    Vector3 position{};
};

TEST_F(DActMoveTest, FirstFrameAfterStartOnlyMarksTheStart) {
    Setup(1, 3, {0, 0, 0}, {0, 0, 10}, false);
    // A time equal to the start time is not yet past it. Update returns true only on the frame
    // that marks the start, and false again while the fielder is moving.
    EXPECT_FALSE(move.Update(1.0f));
    EXPECT_FALSE(move.Start());
    EXPECT_TRUE(move.Update(1.5f));
    EXPECT_TRUE(move.Start());
    EXPECT_EQ(position, Vector3(0, 0, 0));
    EXPECT_FALSE(move.Update(2.0f));
    EXPECT_NEAR(position.z, 5.0f, 1e-5f);
}

TEST_F(DActMoveTest, LinearMovePositionsAtChosenTimes) {
    Setup(0, 4, {0, 0, 0}, {8, 0, 0}, false);
    move.Update(0.01f);
    for (float t : {1.0f, 2.0f, 3.0f}) {
        move.Update(t);
        EXPECT_NEAR(position.x, 2.0f * t, 1e-5f) << t;
    }
    move.Update(4.0f);
    EXPECT_EQ(position, Vector3(8, 0, 0));
    EXPECT_TRUE(move.End);
}

TEST_F(DActMoveTest, AcceleratedLongMoveReachesTopSpeedAfterOneSecond) {
    // 25 m in 3 s: full speed 25 / 2.5 = 10 m/s, reached after 1 s having covered 5 m.
    Setup(0, 3, {0, 0, 0}, {0, 0, 25}, true);
    move.Update(0.001f);
    const float dt = 0.01f;
    move.Update(0.5f);
    // Distance is half the acceleration times time squared: 0.5 * 10 * 0.25 = 1.25 m.
    EXPECT_NEAR(position.z, 0.5f * 10.0f * 0.25f, 1e-4f);
    move.Update(1.0f);
    float atOne = position.z;
    EXPECT_NEAR(atOne, 5.0f, 1e-4f);
    move.Update(1.0f + dt);
    EXPECT_NEAR((position.z - atOne) / dt, 10.0f, 0.01f);
    // One more second at 10 m/s is added to the first 5 m. At 2.999 s the last millisecond is
    // still missing, which is 0.01 m.
    move.Update(2.0f);
    EXPECT_NEAR(position.z, 15.0f, 1e-4f);
    move.Update(2.999f);
    EXPECT_NEAR(position.z, 24.99f, 1e-3f);
    move.Update(3.0f);
    EXPECT_EQ(position, Vector3(0, 0, 25));
}

TEST_F(DActMoveTest, AcceleratedShortMoveAcceleratesUniformlyToTheEnd) {
    // Under a second: covered = D s^2 / T^2, arriving with speed 2D/T.
    Setup(0, 0.5f, {0, 0, 0}, {2, 0, 0}, true);
    move.Update(0.001f);
    move.Update(0.25f);
    // 2 * 0.25^2 / 0.5^2 = 0.5 m.
    EXPECT_NEAR(position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(move.PositionAt(0.5f).x, 2.0f, 1e-5f);
    // The slope over the last hundredth of a second is an average of about 7.92, just below the
    // final 2 * 2 / 0.5 = 8, hence the wide tolerance.
    float speed = (move.PositionAt(0.5f).x - move.PositionAt(0.49f).x) / 0.01f;
    EXPECT_NEAR(speed, 8.0f, 0.1f);
}

TEST_F(DActMoveTest, AcceleratedRunFollowsAPathChangedAfterItWasAsked) {
    // 25 m in 3 s puts him 15 m along at 2 s, on whatever path the act holds then.
    position = {5, 0, 0};
    Setup(0, 3, {0, 0, 0}, {5, 0, 25}, true, true);
    // Not started yet, so the path given to Setup still counts: 15 of 25 is 0.6, and 0.6 of (5, 0,
    // 25) is (3, 0, 15).
    ExpectNear(move.PositionAt(2.0f), {3, 0, 15});
    move.Update(0.1f);
    move.Update(2.0f);
    // Starting replaced the start point with the fielder's own (5, 0, 0), so x now stays at 5.
    ExpectNear(position, {5, 0, 15});
    move.m_EndPos = {30, 0, 0};
    // The new path runs from x 5 to x 30, and 0.6 of those 25 m gives 5 + 15 = 20.
    ExpectNear(move.PositionAt(2.0f), {20, 0, 0});
    Setup(0, 3, {0, 0, 0}, {0, 0, -25}, true);
    ExpectNear(move.PositionAt(2.0f), {0, 0, -15});
}

TEST_F(DActMoveTest, MoveWithoutDurationPlacesAtTheEndOnTheFrameAfterItStarts) {
    Setup(1, 1, {0, 0, 0}, {3, 0, 3}, true);
    // This time is already past the end as well, yet the frame still only marks the start.
    EXPECT_TRUE(move.Update(1.1f));
    EXPECT_EQ(position, Vector3(0, 0, 0));
    move.Update(1.2f);
    EXPECT_EQ(position, Vector3(3, 0, 3));
    EXPECT_TRUE(move.End);
}

TEST_F(DActMoveTest, StartTakenFromTheFielderWhenAsked) {
    position = {4, 0, 0};
    Setup(0, 2, {0, 0, 0}, {4, 0, 8}, false, true);
    move.Update(0.1f);
    move.Update(1.0f);
    // If the given start had been used, x would be 2 halfway through.
    EXPECT_NEAR(position.x, 4.0f, 1e-5f);
    EXPECT_NEAR(position.z, 4.0f, 1e-5f);
}

TEST_F(DActMoveTest, ForceEndLeavesTheFielderAndReCalcShiftsTimes) {
    Setup(3.5f, 5, {0, 0, 0}, {0, 0, 5}, false);
    // Time 3 becomes the new zero, so 3.5 turns into 0.5 and 5 into 2.
    move.ReCalcCurTime(3);
    EXPECT_FLOAT_EQ(move.m_StartTime, 0.5f);
    EXPECT_FLOAT_EQ(move.m_EndTime, 2.0f);
    move.ForceEnd();
    EXPECT_FALSE(move.Update(1.0f));
    move.SetEnd();
    EXPECT_EQ(position, Vector3(0, 0, 0));
}

TEST_F(DActMoveTest, UnboundMoveDoesNothing) {
    DActMove unbound;
    unbound.m_EndTime = 1;
    EXPECT_FALSE(unbound.Update(0.5f));
    unbound.SetEnd();
    EXPECT_FALSE(unbound.End);
}

TEST(DActMoveStep, PlacingThroughTheCallerMatchesTheBoundStepBitForBit) {
    struct Case {
        float start, end;
        Vector3 from, to;
        bool accel, atStartTimePos;
    };
    // In order: a linear move, a long accelerated one, an accelerated one under a second, one
    // without duration, and one that starts from the fielder's position.
    const Case cases[] = {
        {0, 4, {0, 0, 0}, {8, 0, 0}, false, false},      {0, 3, {1, 0, 2}, {5, 0, 25}, true, false},
        {0.2f, 0.7f, {0, 0, 0}, {2, 0, 1}, true, false}, {1, 1, {0, 0, 0}, {3, 0, 3}, true, false},
        {0, 2, {0, 0, 0}, {4, 0, 8}, true, true},
    };
    // The times run past 4, the latest end among the cases, so each move has ended when the loop
    // is over.
    const float times[] = {0, 0.1f, 0.25f, 0.5f, 0.7f, 1.0f, 1.05f, 1.2f, 2.0f, 2.5f, 3.0f, 3.9f, 4.0f, 4.5f};
    for (const Case& c : cases) {
        // Each placement lands in the fielder's own position, whichever way it is made.
        Vector3 bound{4, 0, 0}, caller{4, 0, 0};
        // Two separate acts are needed because Update changes the state of the act it is called
        // on.
        DActMove a, b;
        a.Setup([&] { return bound; }, [&](Vector3 p) { bound = p; }, c.start, c.end, c.from, c.to,
                c.atStartTimePos, c.accel, 10);
        b.Setup([&] { return caller; }, [&](Vector3 p) { caller = p; }, c.start, c.end, c.from, c.to,
                c.atStartTimePos, c.accel, 10);
        for (float t : times) {
            EXPECT_EQ(a.Update(t), b.Update(t, [&](Vector3 p) { caller = p; })) << t;
            // Comparing bytes is stricter than comparing floats, since it also tells 0 from -0.
            EXPECT_EQ(std::memcmp(&bound, &caller, sizeof bound), 0)
                << c.start << " " << c.end << " at " << t;
            EXPECT_EQ(a.End, b.End);
            EXPECT_EQ(a.Start(), b.Start());
        }
        EXPECT_TRUE(b.End);
    }
    // Without a bound placement the step does nothing, as the bound step does.
    DActMove unbound;
    unbound.m_EndTime = 1;
    // The flag shows that the caller's placement is not even called when Setup has not bound the
    // act.
    bool placed = false;
    EXPECT_FALSE(unbound.Update(0.5f, [&](Vector3) { placed = true; }));
    EXPECT_FALSE(placed);
    EXPECT_FALSE(unbound.Start());
}

}  // namespace
