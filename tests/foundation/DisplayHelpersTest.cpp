/*
 * Checks small display helpers: anchors fitted to the screen's safe area, the frame rate counter,
 * and objects that follow a target over the ground. They read the engine's screen and clock, so
 * the tests set the resolution or frame length themselves and compare with figures worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FollowDisplay.h"
#include "foundation/SafeArea.h"
#include "foundation/ShadowFollow.h"
#include "match/presentation/FPSDisplay.h"
#include "tests/support/World.h"

namespace {

class DisplayHelpers : public testsupport::WorldTest {
  protected:
    void TearDown() override {
        engine::Screen::Reset();
        // These two are static and shared by all counters, so a match flag left on would stop the
        // next test's display.
        FPSDisplay::updateTime.reset();
        FPSDisplay::isMatch = false;
        WorldTest::TearDown();
    }
};

TEST_F(DisplayHelpers, SafeAreaAnchorsCoverTheAreaOrReachBackOverTheCutOuts) {
    struct Case {
        engine::Rect area;
        bool safe;
        engine::Vector2 min, max;
    };
    // On a screen 2000 wide, an area from 100 to 1900 gives anchors 100/2000 = 0.05 and 1900/2000
    // = 0.95. Without the safe flag they reach outward to -0.05 and 2000/1900, about 1.053, so the
    // two sides are not symmetric.
    const Case cases[] = {
        {{0, 0, 2000, 1000}, true, {0, 0}, {1, 1}},
        {{0, 0, 2000, 1000}, false, {0, 0}, {1, 1}},
        {{100, 0, 1800, 1000}, true, {0.05f, 0}, {0.95f, 1}},
        {{100, 0, 1800, 1000}, false, {-0.05f, 0}, {2000.0f / 1900.0f, 1}},
    };
    engine::Screen::SetResolution(2000, 1000);
    auto* go = engine::GameObject::Create<engine::RectTransform>("Safe");
    auto* safe = go->AddComponent<SafeArea>();
    for (const Case& c : cases) {
        engine::Screen::SetSafeArea(c.area);
        SafeArea::SafeAreaAnchor a = safe->GetAnchor(c.safe);
        EXPECT_NEAR(a.anchorMin.x, c.min.x, 1e-6);
        EXPECT_NEAR(a.anchorMin.y, c.min.y, 1e-6);
        EXPECT_NEAR(a.anchorMax.x, c.max.x, 1e-6);
        EXPECT_NEAR(a.anchorMax.y, c.max.y, 1e-6);
    }
    // Must be set before the first frame, because Start applies it. The screen still has the area
    // of the last case, hence 0.05 again.
    safe->isSafeArea = true;
    Frames(1);  // Start takes its own rectangle and applies
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    EXPECT_NEAR(rect->anchorMin().x, 0.05f, 1e-6);
}

TEST_F(DisplayHelpers, FrameRateWindowReportsFramesCountedPlusOne) {
    FPSDisplay display;
    std::string shown;
    display.onLog = [&](const std::string& text) { shown = text; };
    EXPECT_FALSE(display.OnUpdate());  // not initialised
    display.Init();
    FPSDisplay::AddTime("Ball", 0.5f);
    // Frames of 1/59 second: 59 of them add up to one second without going past it, so the window
    // is still open after the loop.
    for (int i = 0; i < 59; ++i) {
        Frames(1, 1.0 / 59.0);
        EXPECT_TRUE(display.OnUpdate());
    }
    EXPECT_TRUE(shown.empty());
    Frames(1, 1.0 / 59.0);  // past the second: the window closes
    display.OnUpdate();
    EXPECT_EQ(display.lastFPS, 60);
    EXPECT_EQ(shown, "60 fps");
    // The 0.5 seconds added are shared over the 60 frames and turned into milliseconds, about 8.33
    // per frame.
    EXPECT_NEAR(display.time["Ball"], 0.5f / 60.0f * 1000.0f, 1e-3);
    FPSDisplay::isMatch = true;
    EXPECT_FALSE(display.OnUpdate());
}

TEST_F(DisplayHelpers, FollowersTrackTheTargetOnTheGroundPlane) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({3, 7, -2});
    auto* marker = engine::GameObject::Create("Marker");
    marker->transform()->SetPosition({0, 1.5f, 0});
    auto* follow = marker->AddComponent<FollowDisplay>();
    follow->targetTranform = target->transform();
    follow->isLockRotate = true;
    auto* shadow = engine::GameObject::Create("Shadow")->AddComponent<ShadowFollow>();
    shadow->TargetTransform = target->transform();
    Frames(1);
    // X and z come from the target, while the marker keeps its own height of 1.5 and the target's
    // 7 is ignored. The shadow is put at 0.005 instead.
    EXPECT_EQ(marker->transform()->position(), (engine::Vector3{3, 1.5f, -2}));
    EXPECT_NEAR(marker->transform()->forward().y, -1.0f, 1e-5);
    EXPECT_EQ(shadow->transform()->position(), (engine::Vector3{3, 0.005f, -2}));
}

}  // namespace
