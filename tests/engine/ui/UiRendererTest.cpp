/*
 * Builds canvases from JSON templates, renders them to RGBA bytes in memory and checks chosen
 * pixels, so layout, draw order and colour are tested together. Screen rows are stored from the
 * top, four bytes to a pixel, and the small lambdas turn coordinates into byte offsets. One test
 * renders through a camera into a texture instead and checks that the screen stays untouched.
 */
#include <array>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderTexture.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/UiTest.h"

namespace {

class UiRendererTest : public uitest::UiTest {};

TEST_F(UiRendererTest, DrawsBoxesInDrawingOrderAndWritesAPng) {
    Make("Test/Boxes", uitest::Canvas(R"(
        {"name": "Red", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
        {"name": "Blue", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image", "color": [0, 0, 1, 1]}]})"));
    engine::ScreenImage image = engine::UiRenderer::Render(1280, 720);
    auto pixel = [&](int x, int y) {
        // Takes y from the bottom and flips it: y 370 becomes row 349, so x 650 starts at byte
        // (349 * 1280 + 650) * 4.
        size_t i = (static_cast<size_t>(719 - y) * 1280 + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    };
    EXPECT_EQ(pixel(640, 360), (std::array<int, 3>{0, 0, 255}));  // blue is drawn over red
    // Ten pixels right of and above the centre is outside blue, which reaches 5, but inside red,
    // which reaches 20.
    EXPECT_EQ(pixel(650, 370), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(700, 400), (std::array<int, 3>{40, 40, 48}));  // the background
    testsupport::TempDataDir dir;
    EXPECT_TRUE(engine::UiRenderer::WritePng(image, dir.path() / "screen.png"));
    EXPECT_TRUE(std::filesystem::file_size(dir.path() / "screen.png") > 0);
}

TEST_F(UiRendererTest, TheLatestFramesImmediateControlsAreDrawnOverTheUiFromTheTopLeft) {
    // Immediate controls are held engine-wide, not by the fixture, so they are cleared here and
    // again at the end to keep tests apart.
    engine::GUI::Reset();
    Make("Test/Under", uitest::Canvas(R"(
        {"name": "Red", "rect": {"sizeDelta": [1280, 720]}, "components": [{"type": "Image", "color": [1, 0, 0, 1]}]})"));
    engine::GUI::Box(engine::Rect(10, 10, 100, 50), "",
                     {14, engine::Color(1, 1, 1, 1), engine::Color(0, 1, 0, 1)});
    engine::ScreenImage image = engine::UiRenderer::Render(engine::Screen::width(), engine::Screen::height());
    auto green = [&](int x, int yFromTop) {
        size_t i =
            (static_cast<size_t>(yFromTop) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        // The canvas underneath is pure red, so no red with full green can only come from the box.
        return image.rgba[i] == 0 && image.rgba[i + 1] == 255;
    };
    // The box spans x 10 to 110 and y 10 to 60 from the top, which makes this point its centre; y
    // 100 lies below it.
    EXPECT_TRUE(green(60, 35));
    EXPECT_FALSE(green(60, 100));
    Frames(2);
    image = engine::UiRenderer::Render(engine::Screen::width(), engine::Screen::height());
    EXPECT_FALSE(green(60, 35));  // no frame has called it since
    engine::GUI::Reset();
}

// Sizes, positions, pivots and anchors a template may hold that lie far outside any int: drawn (or
// not) without an integer conversion out of range, which the sanitizer build checks.
TEST_F(UiRendererTest, RectanglesBeyondAnyIntDrawWithinTheImage) {
    // Each entry pushes a different input out of range. The values are still finite floats, but a
    // pivot of 1e30 times a size of 10 already gives an offset of 1e31, while a 32-bit int ends
    // near 2.1e9.
    const char* rects[] = {
        R"({"sizeDelta": [3e38, 10]})",
        R"({"sizeDelta": [10, -3e38]})",
        R"({"anchoredPosition": [3e38, -3e38], "sizeDelta": [10, 10]})",
        R"({"pivot": [1e30, -1e30], "sizeDelta": [10, 10]})",
        R"({"anchorMin": [-1e30, 0], "anchorMax": [1e30, 1]})",
    };
    int n = 0;
    for (const char* rect : rects) {
        // The counter gives each case its own template path. Image and Text share the rectangle,
        // so both kinds of drawing meet the extreme values.
        engine::GameObject* root =
            Make("Test/Far" + std::to_string(n++),
                 uitest::Canvas(std::string(R"({"name": "Far", "rect": )") + rect +
                                R"(, "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
            {"name": "Label", "rect": )" +
                                rect + R"(, "components": [{"type": "Text", "text": "far"}]})"));
        engine::ScreenImage image = engine::UiRenderer::Render(64, 36);
        // Only the buffer size is checked, since what these rectangles should look like is not the
        // point; reaching this line without a bad conversion is.
        EXPECT_EQ(image.rgba.size(), 64u * 36u * 4u) << rect;
        // Removed at once so that the next case is rendered alone.
        engine::GameObject::DestroyImmediate(root);
    }
}

// A camera with a target texture draws its own canvas, laid out at the texture's size, into the
// texture alone; the screen shows none of it.
TEST_F(UiRendererTest, ACameraWithATargetTextureDrawsItsCanvasIntoTheTextureOnly) {
    // Registered before Make because the camera's targetTexture refers to it by this path. Its 40
    // by 20 size gives the aspect of 2 checked below.
    engine::Resources::AddText("Test/Target", R"({"width": 40, "height": 20})");
    // Left is anchored from 0 to 0.5 across with no extra size, so it covers x 0 to 20 of the 40
    // texels at full height.
    Make("Test/Offscreen", R"({"name": "Offscreen", "children": [
        {"name": "Eye", "components": [{"type": "Camera", "clearFlags": "SolidColor",
            "backgroundColor": [0, 0, 1, 0.5], "targetTexture": "Test/Target"}]},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera",
            "worldCamera": "Eye"}], "children": [
          {"name": "Left", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Image", "color": [1, 0, 0, 1]}]}]}]})");
    auto* camera = Find<engine::Camera>("Offscreen/Eye");
    ASSERT_NE(camera, nullptr);
    std::shared_ptr<engine::RenderTexture> target = camera->targetTexture;
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->hasPixels()) << "nothing until the camera renders";
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    camera->gameObject()->SetActive(false);  // rendering by hand needs no live camera
    camera->Render();
    ASSERT_TRUE(target->hasPixels());
    auto texel = [&](int x, int y) {
        // The row is not flipped here; the expected colours depend on x alone, so row order makes
        // no difference.
        size_t i = (static_cast<size_t>(y) * 40 + static_cast<size_t>(x)) * 4;
        return std::array<int, 4>{target->pixels()[i], target->pixels()[i + 1], target->pixels()[i + 2],
                                  target->pixels()[i + 3]};
    };
    EXPECT_EQ(texel(10, 10), (std::array<int, 4>{255, 0, 0, 255})) << "the left half of the texture";
    // The background's alpha of 0.5 is 127.5 out of 255, stored as 128.
    EXPECT_EQ(texel(30, 10), (std::array<int, 4>{0, 0, 255, 128})) << "the clear colour";

    engine::ScreenImage screen = engine::UiRenderer::Render(1280, 720);
    // Looks at the red byte of each pixel: the background has 40, while the image would give 255
    // and the clear colour 0. ASSERT stops at the first mismatch instead of reporting up to 921600
    // of them.
    for (size_t i = 0; i < screen.rgba.size(); i += 4)
        ASSERT_EQ(screen.rgba[i], 40) << "the screen shows only its background";

    // Without a clear the next render draws over what the texture held.
    camera->clearFlags = engine::Camera::ClearFlags::Depth;
    // With the image hidden, any red found after the next render must be left over from the
    // earlier one.
    Find<engine::Image>("Offscreen/Canvas/Left")->gameObject()->SetActive(false);
    camera->Render();
    EXPECT_EQ(texel(10, 10), (std::array<int, 4>{255, 0, 0, 255}));
    // Clearing again replaces the old red, which shows that it stayed only because the clear was
    // skipped.
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->Render();
    EXPECT_EQ(texel(10, 10), (std::array<int, 4>{0, 0, 255, 128}));
}

}  // namespace
