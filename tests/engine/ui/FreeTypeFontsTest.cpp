/*
 * Checks the fonts loaded from the content folder, from single glyphs and advances up to a label
 * drawn into a picture. The first tests ask the font set directly for glyphs, widths and line
 * measures. The later ones go through engine::FontMetrics, which layout and drawing consult, and
 * compare the ink of a rendered Text with the width its layout gave. The font set is loaded once
 * and shared between tests, while the metric in use is put back after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Screen.h"
#include "engine/ui/FreeTypeFonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/UiTest.h"

namespace {

// The function-local static loads the faces on the first call and hands out the same set
// afterwards, so the tests don't pay for opening the files again. A failed load is remembered too:
// the null pointer stays, and SetUp then stops each test of the fixture before its body runs.
std::shared_ptr<engine::FreeTypeFonts> ShippedFonts() {
    static const auto fonts =
        engine::FreeTypeFonts::Load(std::filesystem::path(BASEBALL_CONTENT_DIR) / "Font");
    return fonts;
}

class FreeTypeFontsTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_NE(ShippedFonts(), nullptr) << "the build copies the Noto faces into content/Font";
    }
    // A test may have installed the faces as the current metric, which would otherwise outlive it.
    // Dropping them here does not unload them, because the static in ShippedFonts still holds a
    // reference.
    void TearDown() override {
        engine::FontMetrics::Set(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(FreeTypeFontsTest, AFolderWithoutTheFacesLoadsNoneAndSaysWhich) {
    testsupport::TempDataDir empty;
    engine::LogCapture log;
    EXPECT_EQ(engine::FreeTypeFonts::Load(empty.path()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NotoSans-Regular.ttf"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "texts are drawn in the pixel font"));
}

// Latin, its accents, Hangul, kana and Han each draw in a face; a private-use character has none.
TEST_F(FreeTypeFontsTest, EveryScriptOfTheContentHasItsGlyphAndOthersDrawTheEmptyBox) {
    struct Case {
        char32_t code;
        engine::FontStyle style;
        bool missing;
    };
    const Case cases[] = {
        {U'A', engine::FontStyle::Normal, false},         {U'g', engine::FontStyle::Bold, false},
        {U'é', engine::FontStyle::Italic, false},         {U'한', engine::FontStyle::Normal, false},
        {U'한', engine::FontStyle::BoldAndItalic, false}, {U'語', engine::FontStyle::Normal, false},
        {U'の', engine::FontStyle::Bold, false},          {U'，', engine::FontStyle::Normal, false},
        {U'\uE000', engine::FontStyle::Normal, true}};
    for (const Case& c : cases) {
        const engine::GlyphImage* glyph = ShippedFonts()->Glyph("Default", 20, c.style, c.code);
        ASSERT_NE(glyph, nullptr);
        // The private-use character must report itself as missing and still have an area and an
        // advance, so the two checks below make no exception for it. Without them an unknown
        // character could vanish from a text instead of showing as a box.
        EXPECT_EQ(glyph->missing, c.missing) << static_cast<int>(c.code);
        EXPECT_GT(glyph->width * glyph->height, 0) << static_cast<int>(c.code);
        EXPECT_GT(ShippedFonts()->Advance("Default", 20, c.style, c.code), 0.0f) << static_cast<int>(c.code);
    }
}

TEST_F(FreeTypeFontsTest, ARunIsShapedAsAWholeAndAMadeUpBoldIsWider) {
    const auto& fonts = *ShippedFonts();
    std::array<float, 2> kerned{};
    fonts.Advances("Default", 40, engine::FontStyle::Normal, U"AV", kerned);
    // Shaped as a pair, A gives up some of its advance so that V can tuck in beside it. V is last,
    // with nothing to kern against, and keeps the advance it has alone.
    EXPECT_LT(kerned[0], fonts.Advance("Default", 40, engine::FontStyle::Normal, U'A'));
    EXPECT_FLOAT_EQ(kerned[1], fonts.Advance("Default", 40, engine::FontStyle::Normal, U'V'));
    EXPECT_GT(fonts.Advance("Default", 24, engine::FontStyle::Bold, U'한'),
              fonts.Advance("Default", 24, engine::FontStyle::Normal, U'한'));
    // A line is 1.2 times the font size, 20 * 1.2 = 24. The ascent has to lie between 16 and 24,
    // which leaves room below the baseline for letters such as g.
    EXPECT_FLOAT_EQ(fonts.LineHeight("Default", 20, engine::FontStyle::Normal), 24.0f);
    EXPECT_GT(fonts.Ascent("Default", 20, engine::FontStyle::Normal), 16.0f);
    EXPECT_LT(fonts.Ascent("Default", 20, engine::FontStyle::Normal), 24.0f);
}

// A host that draws no frames never opens a font; one that draws them lays out and draws in them.
TEST_F(FreeTypeFontsTest, OnlyAHostThatDrawsItsFramesUsesTheContentsFaces) {
    engine::Screen::SetFramesDrawn(false);
    EXPECT_EQ(engine::FontMetrics::current().Glyph("Default", 20, engine::FontStyle::Normal, U'A'), nullptr);
    engine::Screen::SetFramesDrawn(true);
    EXPECT_NE(engine::FontMetrics::current().Glyph("Default", 20, engine::FontStyle::Normal, U'A'), nullptr);
    // The switch is static and not tied to this test's objects, so it is turned off again by hand.
    engine::Screen::SetFramesDrawn(false);
}

// The preferred width is what the drawing takes: the ink stays inside it, and mixed case keeps
// its small letters narrower than capitals.
TEST_F(FreeTypeFontsTest, ATextIsDrawnWithinTheWidthItsLayoutMeasured) {
    // Installed before the labels are made, so that measuring and drawing use the same faces.
    engine::FontMetrics::Set(ShippedFonts());
    Make("Test/Label", uitest::Canvas(R"(
        {"name": "Label", "rect": {"sizeDelta": [400, 40]},
         "components": [{"type": "Text", "text": "Ball four 한국어", "fontSize": 24, "color": [1, 1, 1, 1]}]},
        {"name": "Caps", "rect": {"sizeDelta": [400, 40]},
         "components": [{"type": "Text", "text": "BALL FOUR", "fontSize": 24}]},
        {"name": "Small", "rect": {"sizeDelta": [400, 40]},
         "components": [{"type": "Text", "text": "ball four", "fontSize": 24}]})"));
    auto* label = Find<engine::Text>("Canvas/Label");
    ASSERT_NE(label, nullptr);
    const float width = label->preferredWidth();
    auto* caps = Find<engine::Text>("Canvas/Caps");
    auto* small = Find<engine::Text>("Canvas/Small");
    // Both texts have nine characters, so a metric with one width for each Latin letter would
    // measure them alike. The factor of 1.2 demands real letter widths.
    EXPECT_GT(caps->preferredWidth(), small->preferredWidth() * 1.2f);
    // The three labels lie on the same rectangle at the centre. The other two are hidden so that
    // the scan below finds the ink of "Ball four 한국어" alone.
    caps->gameObject()->SetActive(false);
    small->gameObject()->SetActive(false);
    const engine::ScreenImage image = engine::UiRenderer::Render(1280, 720);
    // The start values are the wrong way round on purpose: if nothing is drawn, inkLeft stays 1280
    // and the check against 444 fails.
    int inkLeft = 1280, inkRight = -1;
    // The label is 40 high around the middle of 720 rows, hence rows 340 to 379. The index picks
    // the first of four bytes in a pixel, and a value above 128 counts as ink, so faint edge
    // pixels are passed over.
    for (int y = 340; y < 380; ++y)
        for (int x = 0; x < 1280; ++x)
            if (image.rgba[(static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4] > 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    // The label's rectangle spans x 440 to 840; the text starts at its left edge.
    EXPECT_GE(inkLeft, 440);
    EXPECT_LE(inkLeft, 444);
    // The cast cuts the width down to whole pixels, so one more is allowed. The ink may end up to
    // 4 pixels early, since the last glyph has some empty space at its right.
    EXPECT_LE(inkRight, 440 + static_cast<int>(width) + 1);
    EXPECT_GE(inkRight, 440 + static_cast<int>(width) - 4);
}

}  // namespace
