/*
 * Compares the GPU's offscreen frame with the CPU painter's picture of the same UI, and checks
 * that a viewport without area gives no pixels. The comparison needs an EGL device; the empty
 * viewport test does not ask for one.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "tests/support/Egl.h"
#include "tests/support/PictureMatch.h"
#include "tests/support/UiTest.h"

namespace {

// Adds nothing to the UI fixture and only gives these tests a suite name of their own.
class FrameRendererTest : public uitest::UiTest {};

// The GPU draws the UI's quads over the background as the CPU painter paints them, within the
// rounding of the blend.
TEST_F(FrameRendererTest, WithoutASceneTheFrameIsTheUiPicture) {
    REQUIRE_EGL_DEVICE();
    Make("Test/Layers", uitest::Canvas(R"(
        {"name": "Red", "rect": {"sizeDelta": [300, 200]}, "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
        {"name": "Glass", "rect": {"sizeDelta": [500, 100]}, "components": [{"type": "Image", "color": [0, 0.5, 1, 0.4]}]},
        {"name": "Label", "rect": {"sizeDelta": [400, 60]}, "components": [{"type": "Text", "text": "PLAY BALL", "fontSize": 30, "color": [1, 1, 1, 0.7]}]})"));
    // The second size is odd in both directions and has another aspect ratio, so layout and row
    // handling are not tried on round numbers alone.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{333, 111}}) {
        const engine::ScreenImage ui = engine::UiRenderer::Render(w, h);
        const engine::ScreenImage frame = engine::render::FrameRenderer::RenderOffscreen(w, h);
        ASSERT_EQ(frame.width, w);
        ASSERT_EQ(frame.height, h);
        EXPECT_TRUE(testsupport::PicturesAgree(ui, frame)) << w << " x " << h;
    }
}

TEST_F(FrameRendererTest, AnEmptyViewportDrawsNothing) {
    // One side of zero or below is enough for an empty picture, even when the other is valid.
    EXPECT_TRUE(engine::render::FrameRenderer::RenderOffscreen(0, 720).rgba.empty());
    EXPECT_TRUE(engine::render::FrameRenderer::RenderOffscreen(1280, -1).rgba.empty());
}

}  // namespace
