/*
 * Drives an InfiniteScrollRect with simulated drags and checks which indexes it re-fills, in what
 * order, and where its window of rows stops. List writes the canvas as JSON, and Start builds it,
 * starts the scroller and hooks up the recorders. The swipes then move the content and wait. Item
 * objects are reused rather than created, so renaming each one to its index on a re-fill makes the
 * sibling order show what the list holds. The window runs from firstIndex up to but not including
 * lastIndex, and a total of -1 means no limit at either end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/templates/ComponentTypes.h"
#include "foundation/InfiniteScrollRect.h"
#include "tests/support/UiTest.h"

namespace {

using testsupport::Pointer;

// A 300 x 200 view at the screen's centre whose content lays out `items` 100-unit items with the
// given layout component.
std::string List(int items, const std::string& layout, bool horizontal = false) {
    // Five items make 500 units of content in a 200-unit high view, so 300 units are left to
    // scroll before any item has to be reused.
    std::string children;
    for (int i = 0; i < items; ++i) {
        if (i) children += ",";
        children +=
            R"({"name": "Item)" + std::to_string(i) + R"(", "rect": {}, "components": [{"type": "Image"},
                     {"type": "LayoutElement", "preferredHeight": 100, "preferredWidth": 100}]})";
    }
    std::string axes = horizontal ? R"("vertical": false)" : R"("horizontal": false)";
    // The content is anchored and pivoted at its starting edge, left or top, so it grows away from
    // the first item as the fitter sizes it.
    std::string content =
        horizontal
            ? R"("rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]})"
            : R"("rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]})";
    std::string fit =
        horizontal ? R"("horizontalFit": "PreferredSize")" : R"("verticalFit": "PreferredSize")";
    return uitest::Canvas(R"(
        {"name": "Scroll", "rect": {"sizeDelta": [300, 200]},
         "components": [{"type": "Image"}, {"type": "InfiniteScrollRect", "content": "Viewport/Content",
                                            "viewport": "Viewport", )" +
                          axes + R"(}],
         "children": [
           {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "RectMask2D"}],
            "children": [{"name": "Content", )" +
                          content + R"(,
               "components": [)" +
                          layout + R"(, {"type": "ContentSizeFitter", )" + fit + R"(}],
               "children": [)" +
                          children + "]}]}]}");
}

const std::string kColumn = R"({"type": "VerticalLayoutGroup", "childForceExpandHeight": false})";

class InfiniteScrollRectTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The JSON refers to the component by this string, so the type has to be registered before
        // Start builds the list.
        engine::ComponentTypes::Register<InfiniteScrollRect>("InfiniteScrollRect");
    }
    // Builds the list, starts it over `total` items and records every re-fill by naming the item.
    InfiniteScrollRect* Start(const std::string& json, int initCount, int total, int viewCount) {
        Make("Test/InfiniteList", json);
        Frames(1);
        auto* scroll = Find<InfiniteScrollRect>("Canvas/Scroll");
        // The view count is set before OnStart, and it decides whether items are recycled at all:
        // with five objects, 5 works and 6 never recycles.
        scroll->SetViewCount(viewCount);
        scroll->OnStart(initCount, total);
        // Subscribed after OnStart, so only later re-fills are recorded. An object that has never
        // been reused keeps its "Item" name.
        scroll->onItemUpdated() += [this, scroll](engine::RectTransform* item, int index) {
            item->gameObject()->SetName("Row" + std::to_string(index));
            filled.push_back(index);
            // While an appended row is being filled, lastIndex still has its old value, which
            // equals that row's index: with a window of 0 to 5 the new row is 5. Rows added at the
            // start don't match.
            if (index == scroll->lastIndex) ++filledAtEnd;
        };
        scroll->onEndScroll() += [this] { ++ends; };
        return scroll;
    }
    // Swipes the list by `distance` screen units (positive: upward, bringing later rows in) and lets it
    // settle.
    static void Swipe(float distance, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The drag is centred on the view, so a distance of 150 runs from y 285 to y 435.
            // Distances up to the view's height of 200 keep both ends inside it.
            Pointer::Drag({640, 360 - distance / 2}, {640, 360 + distance / 2}, 15);
            Frames(120);
        }
    }
    static void SwipeLeft(float distance, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The same along x, where the 300-unit width leaves room for longer drags: 250 runs
            // from x 765 to x 515.
            Pointer::Drag({640 + distance / 2, 360}, {640 - distance / 2, 360}, 15);
            Frames(120);
        }
    }
    // The item objects' names in sibling order.
    static std::vector<std::string> Shown(InfiniteScrollRect* scroll) {
        std::vector<std::string> names;
        for (int i = 0; i < scroll->content()->childCount(); ++i)
            names.push_back(scroll->content()->GetChild(i)->gameObject()->name());
        return names;
    }
    static std::vector<std::string> Rows(int first, int count) {
        std::vector<std::string> names;
        for (int i = first; i < first + count; ++i) names.push_back("Row" + std::to_string(i));
        return names;
    }

    // Indexes in the order they were re-filled. One that is scrolled away and back appears again.
    std::vector<int> filled;
    // Counts the rows appended at the end, for comparison with the number of end events.
    int filledAtEnd = 0;
    int ends = 0;
};

TEST_F(InfiniteScrollRectTest, ScrollingToTheBottomFillsTheLaterIndexesInOrderAndEndsOnce) {
    auto* scroll = Start(List(5, kColumn), 5, 10, 5);
    Swipe(150, 6);
    // Five objects already show 0 to 4, so with a total of 10 exactly five re-fills remain, each
    // made once.
    EXPECT_EQ(filled, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scroll->firstIndex, 5);
    EXPECT_EQ(scroll->lastIndex, 10);
    EXPECT_EQ(Shown(scroll), Rows(5, 5));
    // The last row rests at the view's bottom edge.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
    // Pulling further at the bottom must neither re-fill a row nor raise the end event a second
    // time.
    Swipe(150, 2);
    EXPECT_EQ(filled.size(), 5u);
    EXPECT_EQ(ends, 1);
}

TEST_F(InfiniteScrollRectTest, ScrollingBackToTheTopRefillsDownToIndexZeroAndStops) {
    auto* scroll = Start(List(5, kColumn), 5, 10, 5);
    Swipe(150, 6);
    // Forgets the downward pass so that only the re-fills on the way back are compared. They come
    // in descending order because each row is added before the current first one.
    filled.clear();
    Swipe(-150, 8);
    EXPECT_EQ(filled, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(scroll->firstIndex, 0);
    EXPECT_EQ(scroll->lastIndex, 5);
    EXPECT_EQ(Shown(scroll), Rows(0, 5));
    // The normalized position is 1 at the top and 0 at the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(InfiniteScrollRectTest, AnUnboundedListMovesPastBothEnds) {
    auto* scroll = Start(List(5, kColumn), 5, -1, 5);
    Swipe(150, 8);
    EXPECT_GT(scroll->lastIndex, 10);
    EXPECT_GT(filledAtEnd, 0);
    // Without a total there is no single last row, so the end event comes once for every appended
    // row.
    EXPECT_EQ(ends, filledAtEnd);
    // Going back takes more swipes than going forward, since the list has to return to index 0 and
    // then pass it.
    Swipe(-150, 3 * 8);
    EXPECT_LT(scroll->firstIndex, 0);
    // Negative indexes reach the handler, so a handler for an unbounded list has to cope with
    // them.
    EXPECT_NE(std::find(filled.begin(), filled.end(), -1), filled.end());
    EXPECT_EQ(Shown(scroll), Rows(scroll->firstIndex, 5));
}

TEST_F(InfiniteScrollRectTest, TooFewItemObjectsNeverRecycle) {
    auto* scroll = Start(List(5, kColumn), 5, 10, 6);
    Swipe(150, 3);
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(scroll->lastIndex, 5);
}

TEST_F(InfiniteScrollRectTest, AHorizontalListRecyclesLeftToRight) {
    auto* scroll = Start(
        List(5, R"({"type": "HorizontalLayoutGroup", "childForceExpandWidth": false, "spacing": 10})", true),
        5, 8, 5);
    SwipeLeft(250, 6);
    EXPECT_EQ(filled, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(ends, 1);
    // With a total of 8 only three objects are reused, so the ones showing 3 and 4 still have
    // their first names.
    EXPECT_EQ(Shown(scroll), (std::vector<std::string>{"Item3", "Item4", "Row5", "Row6", "Row7"}));
}

TEST_F(InfiniteScrollRectTest, AGridRefusesToAddAtTheStartBelowItsRowLength) {
    auto* scroll = Start(List(15, R"({"type": "GridLayoutGroup", "cellSize": [100, 100],
                                      "constraint": "FixedColumnCount", "constraintCount": 3})"),
                         15, 60, 15);
    while (scroll->firstIndex == 0 && filled.size() < 10) Swipe(60);
    ASSERT_GT(scroll->firstIndex, 0);
    // The short swipes above stop as soon as the window moves, which leaves firstIndex at 1 or 2.
    // That is less than a row of three, so swiping back can't fill a whole row and must change
    // nothing.
    ASSERT_LT(scroll->firstIndex, 3);
    int first = scroll->firstIndex;
    std::size_t count = filled.size();
    Swipe(-150, 2);
    EXPECT_EQ(scroll->firstIndex, first);
    EXPECT_EQ(filled.size(), count);
}

TEST_F(InfiniteScrollRectTest, AFlexibleGridIsReported) {
    engine::LogCapture log;
    // No constraint is given, so the grid falls back to Flexible and has no fixed row length. The
    // capture is opened before Start, so the warning is caught whenever it comes.
    Start(List(15, R"({"type": "GridLayoutGroup", "cellSize": [100, 100]})"), 15, 60, 15);
    Swipe(-150);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[InfiniteScroll] Flexible not supported yet"));
}

}  // namespace
