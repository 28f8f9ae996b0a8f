/*
 * Checks a scrolling list and a grid whose sizes and positions come from layout components. The
 * templates are put together as text, with Items supplying the repeated children. The scroll tests
 * need a frame after building, since the content's height comes from its rows, and then move the
 * list by position or by pointer drags. The grid test asks for its layout directly and compares
 * the cells with positions worked out by hand.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;
using testsupport::Pointer;

class ScrollAndLayoutTest : public uitest::UiTest {};

// Gives n objects separated by commas, named Item0, Item1 and so on. The extra text goes inside
// the component array right after the Image, so unless it is empty it must begin with a comma.
std::string Items(int n, const std::string& extra = "") {
    std::string items;
    for (int i = 0; i < n; ++i) {
        if (i) items += ",";
        items += R"({"name": "Item)" + std::to_string(i) +
                 R"(", "rect": {}, "components": [{"type": "Image"})" + extra + "]}";
    }
    return items;
}

// A 300 x 400 view at the screen's centre holding a column of twenty 100-unit rows.
std::string List() {
    return uitest::Canvas(R"(
        {"name": "Scroll", "rect": {"sizeDelta": [300, 400]},
         "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                            "horizontal": false}],
         "children": [
           {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "RectMask2D"}],
            "children": [
              {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
               "components": [{"type": "VerticalLayoutGroup", "childForceExpandHeight": false},
                              {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
               "children": [)" +
                          Items(20, R"(, {"type": "LayoutElement", "preferredHeight": 100})") + "]}]}]}");
}

TEST_F(ScrollAndLayoutTest, TheContentFitsItsRowsAndScrollsToNormalisedPositions) {
    Make("Test/List", List());
    auto* scroll = Find<engine::ScrollRect>("Canvas/Scroll");
    // Lets the layout give the content its height before that is read.
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 2000.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    scroll->SetVerticalNormalizedPosition(0.0f);
    // 2000 units of rows in a 400-unit view leave 1600 to scroll. Position 1 is the top and 0 the
    // bottom, so 0 means y = 1600 and 0.5 means 800.
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 1600.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 800.0f, 1e-3f);
}

TEST_F(ScrollAndLayoutTest, AFlingPastTheEndGlidesAndStopsInsideTheBounds) {
    Make("Test/List", List());
    auto* scroll = Find<engine::ScrollRect>("Canvas/Scroll");
    Frames(1);
    // A quick upward swipe: 600 pixels in 5 frames.
    Pointer::Drag({640, 200}, {640, 800}, 5);
    EXPECT_GT(scroll->velocity().y, 1000.0f);
    // Enough frames for the glide to die down. The velocity must then be exactly zero, so the list
    // does not creep on for ever.
    Frames(600);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    float y = scroll->content()->anchoredPosition().y;
    EXPECT_GE(y, -0.01f);
    EXPECT_LE(y, 1600.01f);
    // Dragged far past the end it springs back exactly to the end.
    for (int i = 0; i < 4; ++i) Pointer::Drag({640, 200}, {640, 700}, 20);
    Seconds(5);
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 1600.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(ScrollAndLayoutTest, TheGridPlacesCellsRowByRow) {
    Make("Test/Grid", uitest::Canvas(R"(
        {"name": "Grid", "rect": {"sizeDelta": [340, 400]},
         "components": [{"type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 20],
                         "padding": {"left": 5, "top": 7}, "constraint": "FixedColumnCount", "constraintCount": 3}],
         "children": [)" + Items(7) + "]}"));
    // Lays the cells out at once, without running a frame.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Find<engine::RectTransform>("Canvas/Grid"));
    // The grid's rectangle runs from (470, 160) to (810, 560) on screen; cells fill from its top-left.
    struct Cell {
        int index;
        Vector2 topLeft;
    };
    // Item i sits in column i % 3 and row i / 3, at x = 475 + column * 110 and top y = 553 - row *
    // 70, as padding shifts the start and spacing adds to the cell size. Item 5 is in column 2,
    // row 1: 475 + 220 = 695 and 553 - 70 = 483.
    for (Cell c : {Cell{0, {475, 553}}, Cell{1, {585, 553}}, Cell{2, {695, 553}}, Cell{3, {475, 483}},
                   Cell{5, {695, 483}}, Cell{6, {475, 413}}}) {
        auto* rt = Find<engine::RectTransform>("Canvas/Grid/Item" + std::to_string(c.index));
        engine::Rect r = rt->worldRect();
        EXPECT_NEAR(r.xMin(), c.topLeft.x, 1e-3f) << "cell " << c.index;
        EXPECT_NEAR(r.yMax(), c.topLeft.y, 1e-3f) << "cell " << c.index;
        EXPECT_EQ(r.size(), Vector2(100, 50)) << "cell " << c.index;
    }
    auto* grid = Find<engine::GridLayoutGroup>("Canvas/Grid");
    grid->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    // The first item swaps to the third column. The columns themselves stay where they were, so
    // its left edge is at 695 and not flush with the grid's right edge.
    EXPECT_NEAR(Find<engine::RectTransform>("Canvas/Grid/Item0")->worldRect().xMin(), 695.0f, 1e-3f);
}

}  // namespace
