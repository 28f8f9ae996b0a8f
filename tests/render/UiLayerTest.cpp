/*
 * Draws the same UI with the CPU painter and with the GPU renderer and asserts that the two
 * pictures agree. One test builds a canvas of many kinds of shape, the other brings up the
 * application's real home screen. Both end in the fixture's comparison, so neither renderer is
 * held to fixed pixel values; each is the measure of the other. The fixture switches on static
 * engine state for the shipped content and undoes the drawing state afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UiRenderer.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "tables/AppString.h"
#include "tests/support/Egl.h"
#include "tests/support/PictureMatch.h"
#include "tests/support/UiTest.h"
#include "ui/ColorRegister.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"

namespace {

// The UI drawn both ways, by the CPU painter and on the GPU offscreen, in the shipped fonts.
class UiLayerTest : public uitest::UiTest {
  protected:
    // The content root is what lets the shipped fonts and sprites be found, so it is set before
    // any test builds its UI.
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        engine::Screen::SetFramesDrawn(true);
    }
    // Undoes the static state before the base fixture is torn down. The GUI reset drops what a
    // test put there, such as the box drawn beside the shapes, so it cannot show up in the next
    // test's pictures.
    void TearDown() override {
        engine::Screen::SetFramesDrawn(false);
        engine::GUI::Reset();
        UiTest::TearDown();
    }
    // Returns the comparison's own result, so a failing EXPECT_TRUE can print its message along
    // with the size. C++ leaves open which argument is evaluated first, so neither drawing may
    // rely on the other having run.
    static ::testing::AssertionResult BothWaysAlike(int width, int height) {
        return testsupport::PicturesAgree(engine::UiRenderer::Render(width, height),
                                          engine::render::FrameRenderer::RenderOffscreen(width, height));
    }
};

// A 4 x 4 picture of every colour and a few alphas, so a texel off by one shows.
std::shared_ptr<engine::Texture> Checker() {
    // Red rises by 16 per texel, so no two are alike; green falls by 12, blue alternates and every
    // third alpha is 96. Texel 5 is (80, 195, 255, 255) and texel 6 is (96, 183, 0, 96). The
    // extremes, 240 and 75, still fit a byte.
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16; ++i)
        rgba.insert(rgba.end(),
                    {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 12),
                     static_cast<uint8_t>(i % 2 ? 255 : 0), static_cast<uint8_t>(i % 3 ? 255 : 96)});
    return std::make_shared<engine::Texture>("Test/Checker", 4, 4, std::move(rgba));
}

TEST_F(UiLayerTest, EveryKindOfShapeIsDrawnOnTheGpuAsThePainterPaintsIt) {
    REQUIRE_EGL_DEVICE();
    // The picture below names this texture by its path, so it has to be registered before the
    // canvas is made.
    engine::Texture::Register(Checker());
    // The shapes are placed to expose differences: translucent glass over solid red tests
    // blending, and the picture's 97 rows over four texels make 24.25 pixels each, which tests
    // sampling. The fills differ in method, origin and direction, and the gradients in blend mode.
    // In the masked window, 300 wide, the child's rectangle runs from -100 to 300 around the
    // centre, so it overhangs on the right and must be clipped.
    Make("Test/Shapes", uitest::Canvas(R"(
        {"name": "Red", "rect": {"sizeDelta": [300, 200]}, "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
        {"name": "Glass", "rect": {"sizeDelta": [500, 100]}, "components": [{"type": "Image", "color": [0, 0.5, 1, 0.4]}]},
        {"name": "Label", "rect": {"sizeDelta": [400, 60]},
         "components": [{"type": "Text", "text": "PLAY BALL 한국어", "fontSize": 30, "color": [1, 1, 1, 0.7]},
                        {"type": "Outline", "effectColor": [0, 0, 0, 0.5]}, {"type": "Shadow", "effectDistance": [3, -3]}]},
        {"name": "Dial", "rect": {"anchoredPosition": [-420, 200], "sizeDelta": [120, 120]},
         "components": [{"type": "Image", "color": [0.2, 0.9, 0.3, 1], "imageType": "Filled", "fillAmount": 0.3,
                         "fillOrigin": 2, "fillClockwise": false}]},
        {"name": "Bar", "rect": {"anchoredPosition": [-420, 50], "sizeDelta": [200, 30]},
         "components": [{"type": "Image", "color": [0.9, 0.6, 0.1, 0.8], "imageType": "Filled",
                         "fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 0.6}]},
        {"name": "Column", "rect": {"anchoredPosition": [-300, -150], "sizeDelta": [30, 200]},
         "components": [{"type": "Image", "color": [0.5, 0.2, 0.9, 1], "imageType": "Filled",
                         "fillMethod": "Vertical", "fillAmount": 0.4}]},
        {"name": "Picture", "rect": {"anchoredPosition": [420, 200], "sizeDelta": [161, 97]},
         "components": [{"type": "RawImage", "texture": "Test/Checker", "uvRect": [0.25, 0, 0.5, 1]},
                        {"type": "GradientEffect", "colorKeys": [{"color": [1, 1, 1], "time": 0},
                            {"color": [0.2, 0.2, 0.6], "time": 0.7}]}]},
        {"name": "Ramp", "rect": {"anchoredPosition": [420, 0], "sizeDelta": [200, 80]},
         "components": [{"type": "Image", "color": [0.1, 0.1, 0.1, 1]},
                        {"type": "GradientEffect", "direction": "Angle", "angle": 30, "blendMode": "Add",
                         "colorKeys": [{"color": [0, 0, 0], "time": 0}, {"color": [0.8, 0.4, 0], "time": 1}]}]},
        {"name": "Sky", "rect": {"anchoredPosition": [420, -150], "sizeDelta": [200, 80]},
         "components": [{"type": "Image"},
                        {"type": "GradientEffect", "direction": "Diagonal", "blendMode": "Override", "offset": 0.2,
                         "colorKeys": [{"color": [0.3, 0.6, 1], "time": 0}, {"color": [1, 1, 1], "time": 1}],
                         "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0.3, "time": 1}]}]},
        {"name": "Window", "rect": {"anchoredPosition": [0, -250], "sizeDelta": [300, 60]},
         "components": [{"type": "Image", "color": [0.2, 0.2, 0.2, 1]}, {"type": "RectMask2D"}],
         "children": [{"name": "Long", "rect": {"anchoredPosition": [100, 10], "sizeDelta": [400, 60]},
            "components": [{"type": "Text", "text": "A line longer than its window", "fontSize": 28}]}]})"));
    // Drawn through the GUI calls and not through a canvas, so both renderers must also handle
    // this second source, with its translucent background.
    engine::GUI::Box(engine::Rect(10, 10, 180, 40), "GUI",
                     {18, engine::Color(1, 1, 0, 1), engine::Color(0, 0.3, 0, 0.8)});
    // The second size is small, odd and three times as wide as high against 16:9, so edges that
    // fall on whole pixels in the first may land between them in the second.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{333, 111}})
        EXPECT_TRUE(BothWaysAlike(w, h)) << w << " x " << h;
}

// The lobby's home, as the walkthrough and the window show it: the UI root with its bars, in the
// shipped sprites and fonts.
TEST_F(UiLayerTest, TheLobbysHomeIsDrawnOnTheGpuAsThePainterPaintsIt) {
    REQUIRE_EGL_DEVICE();
    // Holds the log for the length of the test, as the whole application start runs below.
    engine::LogCapture quiet;
    // Starts from unloaded resources. The tables, settings, strings and colours are then
    // initialised before the UI is built.
    AssetLoader::UnLoadResc();
    AppTables::Initialize();
    GameSetting::Initialize();
    AppString::Initialize();
    ColorRegister::Initialize(0);
    MainUI::SettingUI();
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    // Lets the UI run two frames before its picture is taken.
    Frames(2);
    // Not fatal, so a mismatch still reaches the clean-up below, which releases the tables and
    // resources for later tests.
    EXPECT_TRUE(BothWaysAlike(1280, 720));
    AppTables::Destroy();
    AssetLoader::UnLoadResc();
}

}  // namespace
