/*
 * Drives fingers through the host's input, runs a frame and checks which begin, move and end
 * events a stick reports, and with which direction. The host's frame has to come before the
 * stick's OnUpdate, because the stick reads the touches that frame produced. Directions are also
 * asked for directly, with no drag running. The last test sends a drag through the wrapper, whose
 * listeners are separate from the fixture's. Input state is static, so the teardown clears it
 * between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Input.h"
#include "tests/support/World.h"
#include "ui/Joystick_N.h"
#include "ui/TouchUI.h"

namespace {

using D = StickDirections;

// The stick's input over a knob range 200 wide centred at (300, 300), its input area the left
// half of a 1280 x 720 screen; the fingers are driven through the host's input.
class JoystickTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        // Init sets where a touch may begin, OnRePotiion the knob's range and its centre. The
        // wrapper test makes the same two calls before its stick answers at all.
        stick.Init({0, 0, 640, 720});
        stick.OnRePotiion({200, 200, 200, 200}, {300, 300});
        // Each listener logs its kind with the direction in the result at that moment, so
        // comparing one vector checks order, count and direction together.
        stick.onBegin = [this](const Joystick_N::Result& r) { events.push_back({'b', r.direction}); };
        stick.onMove = [this](const Joystick_N::Result& r) { events.push_back({'m', r.direction}); };
        stick.onEnd = [this](const Joystick_N::Result& r) { events.push_back({'e', r.direction}); };
    }
    void TearDown() override {
        // Some tests end with a finger still held, such as the drag test at (900, 300); without
        // the reset that finger could reach the next test.
        engine::Input::Reset();
        WorldTest::TearDown();
    }
    // One frame of the host, then the stick reads its touches.
    void Frame() {
        Frames(1);
        stick.OnUpdate();
    }
    // Turns an angle and a distance from the knob's centre into a screen point: At(90, 80) is
    // about (300, 380), so angles grow towards larger y.
    static engine::Vector2 At(float degrees, float distance) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        return {static_cast<float>(300.0 + distance * std::cos(r)),
                static_cast<float>(300.0 + distance * std::sin(r))};
    }
    struct Event {
        char kind;
        D direction;
        bool operator==(const Event&) const = default;
    };

    Joystick_N stick;
    std::vector<Event> events;
};

// A sector spans 45 degrees and owns its lower edge: 22.5 is still RightU_Down, 45 is already
// RightU_Up. The distance of 80 keeps the points well outside the dead zone.
TEST_F(JoystickTest, EightDirectionsByAngleWithTheirEdgesOnTheLowerSide) {
    const struct {
        float degrees;
        D direction;
    } cases[] = {{0, D::RightU_Down},   {22.5f, D::RightU_Down}, {45, D::RightU_Up}, {89, D::RightU_Up},
                 {90, D::LeftU_Up},     {135, D::LeftU_Down},    {180, D::LeftD_Up}, {225, D::LeftD_Down},
                 {270, D::RightD_Down}, {315, D::RightD_Up},     {359, D::RightD_Up}};
    for (const auto& c : cases)
        EXPECT_EQ(stick.GetCurrDirection(At(c.degrees, 80)), c.direction) << c.degrees;
    // Given as plain coordinates because At rounds through cosine and sine; here both offsets are
    // exactly 80.
    EXPECT_EQ(stick.GetCurrDirection({380, 380}), D::RightU_Up) << "exactly on the diagonal";
}

// Five percent of 200 is 10, and the limit itself still counts as nowhere: 8 and 10 give None, 12
// gives the sector of 30 degrees.
TEST_F(JoystickTest, AFingerWithinFivePercentOfTheRangesWidthPointsNowhere) {
    EXPECT_EQ(stick.GetCurrDirection(At(30, 8)), D::None) << "4 % of 200";
    EXPECT_EQ(stick.GetCurrDirection(At(30, 10)), D::None) << "the edge itself";
    EXPECT_EQ(stick.GetCurrDirection(At(30, 12)), D::RightU_Down) << "6 %";
}

TEST_F(JoystickTest, ADragInsideTheAreaBeginsMovesAndEndsWithTheKnobConfinedToItsRange) {
    engine::Input::SetPointer(At(100, 60), true);
    Frame();
    // This point is about (-170, 129), outside the input area, yet the move is reported: the area
    // only decides where a drag may start. The x offset of about -470 is held at -100, half the
    // range's width.
    engine::Input::SetPointer(At(200, 500), true);
    Frame();
    EXPECT_FLOAT_EQ(stick.result.deltaPosition.x, -100.0f) << "clamped to the range";
    // Lifting at the same point adds an end event but no further move.
    engine::Input::SetPointer(At(200, 500), false);
    Frame();
    EXPECT_EQ(events, (std::vector<Event>{{'b', D::LeftU_Up}, {'m', D::LeftD_Up}, {'e', D::LeftD_Up}}));
    EXPECT_FALSE(stick.caches.isDragStart);

    events.clear();
    engine::Input::SetPointer({900, 300}, true);
    Frame();
    EXPECT_TRUE(events.empty()) << "a touch outside the input area starts nothing";
}

TEST_F(JoystickTest, ASecondFingerDownDuringADragEndsThatFramesVisit) {
    engine::Input::SetTouch(1, At(0, 50), true);
    Frame();
    ASSERT_EQ(stick.caches.fingerID, 1);
    // The pointer (finger 0) comes first in the list: its touch-down stops the visit before the
    // tracked finger's move.
    engine::Input::SetPointer({100, 600}, true);
    // Finger 1 moves in the same frame as the pointer's touch-down, so this move to 90 degrees is
    // not reported, and the pointer starts no second drag although it is inside the area.
    engine::Input::SetTouch(1, At(90, 50), true);
    Frame();
    EXPECT_EQ(events, (std::vector<Event>{{'b', D::RightU_Down}}));
    // Without a new touch the tracked finger's move is seen again.
    engine::Input::SetTouch(1, At(180, 50), true);
    // The pointer is still held, but a held finger is no new touch-down, so the visit now gets as
    // far as finger 1.
    Frame();
    EXPECT_EQ(events.back(), (Event{'m', D::LeftD_Up}));
}

TEST_F(JoystickTest, LiftingTheTrackedFingerEndsTheDragEvenWhenTheStickWentUnavailable) {
    engine::Input::SetPointer(At(45, 50), true);
    Frame();
    // Switched off in mid-drag, the stick logs no move for 135 degrees but keeps tracking the
    // finger. The release is therefore still reported, with None because the result was reset.
    stick.options.isAvailable = false;
    engine::Input::SetPointer(At(135, 50), true);
    Frame();
    EXPECT_EQ(stick.result.direction, D::None) << "an unavailable stick's result is reset";
    engine::Input::SetPointer(At(135, 50), false);
    Frame();
    EXPECT_EQ(events, (std::vector<Event>{{'b', D::RightU_Up}, {'e', D::None}}));
}

// The plain wrapper: its logic starts with an empty input area, so nothing begins until the owner
// gives it one; then a drag's begin, move and end reach the wrapper's own listeners.
TEST_F(JoystickTest, ThePlainTouchWrapperForwardsADragOnlyInsideTheAreaItIsGiven) {
    TouchUI touch;
    std::vector<char> seen;
    touch.onBeginEvent = [&](const Joystick_N::Result&) { seen.push_back('b'); };
    touch.onMoveEvent = [&](const Joystick_N::Result&) { seen.push_back('m'); };
    touch.onEndEvent = [&](const Joystick_N::Result&) { seen.push_back('e'); };
    const auto frame = [&](engine::Vector2 at, bool held) {
        engine::Input::SetPointer(at, held);
        Frames(1);
        touch.OnUpdate();
    };
    frame({300, 300}, true);
    // The release leaves the pointer up, so the next press counts as a new touch-down.
    frame({300, 300}, false);
    EXPECT_TRUE(seen.empty()) << "no area yet";
    EXPECT_TRUE(touch.isEnable());

    touch.joystick->Init({0, 0, 640, 720});
    touch.joystick->OnRePotiion({200, 200, 200, 200}, {300, 300});
    // A press on the exact centre starts the drag although it points nowhere yet; the direction
    // comes with the move to 45 degrees.
    frame({300, 300}, true);
    EXPECT_TRUE(touch.isDraging());
    frame(At(45, 60), true);
    EXPECT_EQ(touch.joystick->result.direction, D::RightU_Up);
    frame(At(45, 60), false);
    EXPECT_FALSE(touch.isDraging());
    EXPECT_EQ(seen, (std::vector<char>{'b', 'm', 'e'}));

    touch.Clear();
    frame({300, 300}, true);
    frame({300, 300}, false);
    EXPECT_EQ(seen.size(), 3u) << "a cleared wrapper tells nobody";
}

}  // namespace
