/*
 * Checks how a 1280 x 720 game picture is fitted into windows of other sizes and how points pass
 * between the two. Window points count down from the top left and screen points up from the lower
 * left, so a conversion takes off the bar, scales and flips y. A point in a bar has no screen
 * point, unless the clamped form moves it to the nearest edge.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/window/Letterbox.h"

namespace {

using engine::Vector2;
using engine::window::Letterbox;
using engine::window::ToScreen;
using engine::window::ToScreenClamped;
using engine::window::Viewport;

// At 1000 x 1000 the width sets the scale: 1000 * 720 / 1280 = 562.5 is cut to 562, and half of
// the 438 rows left over gives the bar of 219.
TEST(LetterboxTest, TheFrameKeepsTheGamesAspectCentredBetweenBars) {
    const struct {
        int width, height;
        Viewport frame;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},     // the game's own size
        {1920, 1080, {0, 0, 1920, 1080}},   // the same aspect, larger
        {1000, 1000, {0, 219, 1000, 562}},  // too tall: bars above and below
        {2000, 720, {360, 0, 1280, 720}},   // too wide: bars beside
        {1281, 720, {0, 0, 1280, 720}},     // an odd pixel left over
        {0, 720, {}},                       // minimised
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Viewport frame = Letterbox(c.width, c.height, 1280, 720);
        EXPECT_EQ(frame.x, c.frame.x);
        EXPECT_EQ(frame.y, c.frame.y);
        EXPECT_EQ(frame.width, c.frame.width);
        EXPECT_EQ(frame.height, c.frame.height);
    }
}

// A 640 x 360 window shows the game at half size, so window (160, 90) becomes x 320 and y 720 -
// 180 = 540.
TEST(LetterboxTest, AWindowPointIsTheGamesScreenPointFromTheLowerLeft) {
    const struct {
        int width, height;
        Vector2 window;
        Vector2 screen;
    } cases[] = {
        {1280, 720, {0, 0}, {0, 720}},     {1280, 720, {640, 360}, {640, 360}},
        {640, 360, {160, 90}, {320, 540}}, {1000, 1000, {500, 219}, {640, 720}},
        {2000, 720, {360, 719}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << " at " << c.window.x << ", " << c.window.y);
        const auto at = ToScreen(c.window, c.width, c.height, 1280, 720);
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->x, c.screen.x, 0.01f);
        EXPECT_NEAR(at->y, c.screen.y, 0.01f);
    }
}

TEST(LetterboxTest, AScreenPointGoesToTheWindowAndBack) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1000, 1000}, {2000, 720}, {333, 777}}) {
        for (const Vector2 screen : {Vector2{0.5f, 0.5f}, Vector2{640, 360}, Vector2{1279, 719}}) {
            // In the 333 wide window one pixel covers almost four screen units, so the 0.01
            // tolerance holds only while ToWindow keeps fractions.
            const Vector2 window = engine::window::ToWindow(screen, width, height, 1280, 720);
            const auto back = ToScreen(window, width, height, 1280, 720);
            ASSERT_TRUE(back) << width << " x " << height;
            EXPECT_NEAR(back->x, screen.x, 0.01f);
            EXPECT_NEAR(back->y, screen.y, 0.01f);
        }
    }
}

TEST(LetterboxTest, APointInABarIsOffTheScreenOrAtItsNearestEdge) {
    EXPECT_FALSE(ToScreen({500, 100}, 1000, 1000, 1280, 720));
    EXPECT_FALSE(ToScreen({100, 360}, 2000, 720, 1280, 720));
    // The right edge is exclusive here: x 1280 is one past the last column. The clamped form below
    // does return 1280.
    EXPECT_FALSE(ToScreen({1280, 0}, 1280, 720, 1280, 720));
    const Vector2 above = ToScreenClamped({500, 100}, 1000, 1000, 1280, 720);
    EXPECT_NEAR(above.x, 640, 0.01f);
    EXPECT_EQ(above.y, 720);
    const Vector2 beside = ToScreenClamped({1900, 360}, 2000, 720, 1280, 720);
    EXPECT_EQ(beside.x, 1280);
    EXPECT_NEAR(beside.y, 360, 0.01f);
}

}  // namespace
