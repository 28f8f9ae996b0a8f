/*
 * Checks where rectangles end up and how texts are split and measured, using objects built in code
 * instead of from templates. The rectangle tests set anchors, pivot and offsets and compare the
 * result with sums done by hand. The text tests cover the markup parser and then a Text component
 * under the headless metric, whose round widths (half the font size for a Latin character, the
 * whole size for a Hangul syllable) make each expected number easy to derive.
 */
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class RectAndTextTest : public uitest::UiTest {
  protected:
    // Hides the fixture's inherited Make, which builds from template text. A null parent gives a
    // root object, and the cast holds because Create is told to use a RectTransform.
    static RectTransform* Make(const char* name, RectTransform* parent) {
        auto* o = engine::GameObject::Create<RectTransform>(name, parent);
        return static_cast<RectTransform*>(o->transform());
    }
};

TEST_F(RectAndTextTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    RectTransform* parent = Make("Parent", nullptr);
    parent->SetSizeDelta({400, 200});
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect worldRect;
    };
    // The parent spans x -200 to 200 and y -100 to 100. Stretched over it, the second child is 400
    // - 20 = 380 wide and starts at -190. The third hangs from the top left corner (-200, 100):
    // its own top left lands on (-190, 90), so its bottom is at 40. The fourth sticks to the right
    // edge with its pivot at x 195, so its left is 195 - 80 = 115.
    for (const Case& c : {
             Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
             Case{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}},
             Case{{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {-190, 40, 100, 50}},
             Case{{1, 0}, {1, 1}, {1, 0.5f}, {80, 0}, {-5, 0}, {115, -100, 80, 200}},
         }) {
        RectTransform* child = Make("Child", parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->worldRect(), c.worldRect);
        engine::GameObject::DestroyImmediate(child->gameObject());
    }
}

TEST_F(RectAndTextTest, OffsetsAndParentResizesKeepAnchoredPositions) {
    RectTransform* parent = Make("Parent", nullptr);
    parent->SetSizeDelta({400, 200});
    RectTransform* child = Make("Child", parent);
    // The anchors come first, because the offsets are measured from them.
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The offsets eat 10 + 30 of the width and 20 + 40 of the height: 400 - 40 = 360 and 200 - 60
    // = 140. The same 40 and 60 come off the later parents, giving 560 x 240 and 60 x 40.
    EXPECT_EQ(child->rect().size(), Vector2(360, 140));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->rect().size(), Vector2(560, 240));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    RectTransform* other = Make("Other", nullptr);
    other->SetSizeDelta({100, 100});
    child->SetParent(other, false);  // keeps its layout values
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->rect().size(), Vector2(60, 40));
}

TEST_F(RectAndTextTest, RichTextTagsColourGlyphsAndAreNotShown) {
    auto lines = engine::TextGenerator::Generate("a<color=#FF000080>bc</color><b>d</b><x>", {},
                                                 engine::FontMetrics::current());
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].glyphs.size(), 7u);  // "abcd<x>": an unknown tag stays as text
    EXPECT_FALSE(lines[0].glyphs[0].color.has_value());
    // The alpha byte 80 is hexadecimal, so 128 of 255. Glyph 1 is the b, the first inside the
    // colour tag.
    EXPECT_EQ(*lines[0].glyphs[1].color, engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(lines[0].glyphs[3].style, engine::FontStyle::Bold);
    EXPECT_EQ(engine::TextGenerator::StripTags("<color=red>Home</color> 3"), "Home 3");
    // Five digits match none of the colour forms, and the result is empty rather than a guess.
    EXPECT_FALSE(engine::TextGenerator::ParseColor("#12345").has_value());
}

TEST_F(RectAndTextTest, PreferredSizesComeFromTheHeadlessMetric) {
    RectTransform* rt = Make("Label", nullptr);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("Play ball");  // 9 characters of 10 units
    EXPECT_FLOAT_EQ(text->preferredWidth(), 90.0f);
    rt->SetSizeDelta({50, 30});
    // "Play" takes 40 of the 50 units and the whole text needs 90. The preferred height ignores
    // the rectangle's own 30 units, unlike lines() below, which drops what does not fit.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48.0f);  // wraps after "Play": two lines of 24
    ASSERT_EQ(text->lines().size(), 1u);              // only one fits 30 units
    EXPECT_TRUE(text->isTruncated());
    text->SetText("\xED\x99\x88\xEB\x9F\xB0");  // two Hangul syllables, a font size each
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40.0f);
    text->SetText("Play ball");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextSizes(8, 20);
    rt->SetSizeDelta({90, 30});
    EXPECT_EQ(text->drawnFontSize(), 20);
    rt->SetSizeDelta({45, 30});
    // On one line the text is 4.5 times the font size wide, so 45 units would allow size 10. On
    // two lines the height decides: 2 * 1.2 * 12 = 28.8 fits into 30, while size 13 needs 31.2.
    EXPECT_EQ(text->drawnFontSize(), 12);  // two lines of 14.4
    rt->SetSizeDelta({45, 20});
    // With 20 units of height two lines would force the size down to 8, so the single line at size
    // 10, 12 units high, is the larger fit.
    EXPECT_EQ(text->drawnFontSize(), 10);  // one line of 45
}

}  // namespace
