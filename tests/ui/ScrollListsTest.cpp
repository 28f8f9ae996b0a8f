/*
 * Drives the scrolling widgets from outside: each test registers a JSON screen as a text resource,
 * instantiates it, finds a widget by path and then swipes with a simulated pointer or calls its
 * methods. Frames steps time on so that layout, glides and snaps can settle before anything is
 * checked. Results are read back through child names and order, anchored positions, index fields
 * and event counters. ScrollListsTest is the base fixture, and the snapping and pooled lists build
 * on it with screens of their own. Handlers are mostly attached after the widget exists, so the
 * order of setup, start call and subscription decides which events a test sees.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/GameObjectPool.h"
#include "tests/ui/UiFixture.h"
#include "ui/LoopScrollRect.h"
#include "ui/RecycleScrollRect.h"
#include "ui/UnitScrollRectUI.h"
#include "ui/UnitScrollSnap.h"

namespace {

using testsupport::Pointer;

// A 300 x 200 view at the screen's centre whose content lays out `items` 100-unit items.
std::string List(const std::string& type, int items, bool horizontal, const std::string& extra = "") {
    // The screen is put together as one JSON string, so the commas between items are added by
    // hand, before every item but the first. The extra text lands inside the component array
    // directly after the scroll component and must therefore begin with a comma if it is given.
    std::string children;
    for (int i = 0; i < items; ++i) {
        if (i) children += ",";
        children += R"({"name": "Item)" + std::to_string(i) + R"(", "rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 100, "preferredWidth": 100}]})";
    }
    // This names the axis that is switched off, so a horizontal list carries "vertical": false and
    // the other way round.
    std::string axes = horizontal ? R"("vertical": false)" : R"("horizontal": false)";
    // The content is pinned with anchor and pivot to the edge where the list starts, left or top,
    // and stretched across the other axis. It has no length of its own along the scroll axis; the
    // size fitter supplies that from the items, so five items give 500 units in a view 300 wide or
    // 200 high.
    std::string content =
        horizontal
            ? R"("rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]})"
            : R"("rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]})";
    std::string layout = horizontal ? R"({"type": "HorizontalLayoutGroup", "childForceExpandWidth": false})"
                                    : R"({"type": "VerticalLayoutGroup", "childForceExpandHeight": false})";
    std::string fit =
        horizontal ? R"("horizontalFit": "PreferredSize")" : R"("verticalFit": "PreferredSize")";
    return R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 50},
        {"type": "GraphicRaycaster"}], "children": [
        {"name": "Scroll", "rect": {"sizeDelta": [300, 200]},
         "components": [{"type": "Image"}, {"type": ")" +
           type + R"(", "content": "Scroll/Viewport/Content", "viewport": "Scroll/Viewport", )" + axes +
           R"(})" + extra + R"(],
         "children": [
           {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "RectMask2D"}],
            "children": [{"name": "Content", )" +
           content + R"(, "components": [)" + layout + R"(, {"type": "ContentSizeFitter", )" + fit +
           R"(}], "children": [)" + children + "]}]}]}]}";
}

// Base for the other fixtures here as well. Show relies on the object names that List writes, so
// renaming "Screen" or "Scroll" there breaks the lookup here.
class ScrollListsTest : public uitest::UiFixture {
  protected:
    // Registers the JSON, instantiates it and returns the T on the scroll object. The template
    // name is the same on each call, so the text has to be added before Instantiate reads it.
    template <typename T>
    T* Show(const std::string& json) {
        engine::Resources::AddText("Test/List", json);
        engine::Template::Instantiate("Test/List");
        // One frame passes before the widget is handed out, so that the layout group and fitter
        // can size the content that the tests start from.
        Frames(1);
        return Object("Screen/Scroll")->GetComponent<T>();
    }
    // Reads the names in child order, so comparing the result with Rows checks both which rows are
    // shown and whether they are in sequence.
    static std::vector<std::string> Shown(engine::ScrollRect* scroll) {
        std::vector<std::string> names;
        for (int i = 0; i < scroll->content()->childCount(); ++i)
            names.push_back(scroll->content()->GetChild(i)->gameObject()->name());
        return names;
    }
    // Expected names for count rows from first on, with the end excluded: Rows(15, 5) is Row15 to
    // Row19.
    static std::vector<std::string> Rows(int first, int count) {
        std::vector<std::string> names;
        for (int i = first; i < first + count; ++i) names.push_back("Row" + std::to_string(i));
        return names;
    }
    // A quick swipe of `distance` screen units upward (negative: downward), then a glide.
    static void Fling(float distance) {
        // The swipe is centred on the view, which spans y 260 to 460. A distance of 180 runs from
        // 270 to 450, so both ends stay inside the view; a distance above 200 would start outside
        // it.
        Pointer::Drag({640, 360 - distance / 2}, {640, 360 + distance / 2}, 4);
        Frames(240);
    }
};

// Five item objects stand in for twenty rows. The names written by the update handler show which
// row each object carries, so a missed or misordered update appears as a wrong name in Shown.
TEST_F(ScrollListsTest, ARecyclingListKeepsItsWindowThroughLongFlingsBothWays) {
    auto* list = Show<Zelt::UI::RecycleScrollRect>(List("RecycleScrollRect", 5, false));
    // The update handler is attached only after RecycleStart, so the first window, rows 0 to 4, is
    // named by hand. Without this the items would keep their template names until they were
    // recycled.
    for (int i = 0; i < 5; ++i)
        list->content()->GetChild(i)->gameObject()->SetName("Row" + std::to_string(i));
    list->RecycleStart(5, 20);
    int ends = 0, starts = 0;
    list->onItemUpdated() += [](engine::RectTransform* item, int row) {
        item->gameObject()->SetName("Row" + std::to_string(row));
    };
    list->onEndScroll() += [&] { ++ends; };
    list->onStartScroll() += [&] { ++starts; };

    Fling(180);
    EXPECT_GT(list->firstIndex, 0);
    // lastIndex is exclusive: with firstIndex 3 it would be 8 and the rows shown 3 to 7. The
    // distance stays at the number of item objects.
    EXPECT_EQ(list->lastIndex - list->firstIndex, 5);
    EXPECT_EQ(Shown(list), Rows(list->firstIndex, 5));
    // Six more flings are meant to run into the end of the list, so the exact number of rows
    // passed per fling does not matter. The window then stops at lastIndex 20, which leaves rows
    // 15 to 19.
    for (int i = 0; i < 6; ++i) Fling(180);
    EXPECT_EQ(list->lastIndex, 20);
    // The end event is counted over all seven upward flings, so it must not be raised again by
    // swipes that push against the end.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Shown(list), Rows(15, 5));

    // Eight flings back are one more than the seven forward, to make sure that the top is reached.
    for (int i = 0; i < 8; ++i) Fling(-180);
    EXPECT_EQ(list->firstIndex, 0);
    EXPECT_EQ(Shown(list), Rows(0, 5));
    EXPECT_GT(starts, 0);
    // A vertical position of 1 is the top of the list, so the content has come to rest exactly
    // there, not merely close to row 0.
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollListsTest, ResettingARecyclingListRestoresItsFirstOrder) {
    auto* list = Show<Zelt::UI::RecycleScrollRect>(List("RecycleScrollRect", 5, false));
    // The transforms themselves are remembered, since recycling moves the same five objects around
    // and a reset has to bring back their order as well as their rows.
    std::vector<engine::Transform*> first;
    for (int i = 0; i < 5; ++i) first.push_back(list->content()->GetChild(i));
    list->RecycleStart(5, 20);
    std::vector<int> rows;
    list->onItemUpdated() += [&](engine::RectTransform*, int row) { rows.push_back(row); };
    Fling(180);
    Fling(180);
    // Guards against an empty test: if the flings had not moved the window, the reset would have
    // nothing to restore.
    ASSERT_GT(list->firstIndex, 0);
    // Drops the updates raised by the flings, so that the list compared below holds just those of
    // ResetPosition: one per item, in ascending row order.
    rows.clear();
    list->ResetPosition();
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->content()->GetChild(i), first[static_cast<size_t>(i)]);
    EXPECT_EQ(list->firstIndex, 0);
    EXPECT_EQ(list->lastIndex, 5);
}

// The carousel has no row numbers, so the test counts item updates. More than five in one
// direction means that more objects were moved than the content holds, which a list that stopped
// at its end could not reach.
TEST_F(ScrollListsTest, ALoopingCarouselCyclesBothWaysWithoutEnd) {
    auto* loop = Show<Zelt::UI::LoopScrollRect>(List("LoopScrollRect", 5, true));
    loop->Initialize();
    EXPECT_EQ(loop->mTotalCount(), 5);
    EXPECT_FLOAT_EQ(loop->itemSize(), 100.0f);
    int updates = 0;
    loop->onLoopItemUpdated() += [&](engine::RectTransform*) { ++updates; };
    for (int i = 0; i < 6; ++i) {
        // Each drag crosses the full width of the view, x 790 to 490, or three items of 100 units.
        // Six of them cover 1800 units before any glide, well past the 500 units of content.
        Pointer::Drag({790, 360}, {490, 360}, 6);
        Frames(120);
    }
    EXPECT_GT(updates, 5);
    // The counter starts again so that the way back has to produce its own updates. It uses twelve
    // drags, twice as many, because the first ones only undo the way forward.
    updates = 0;
    for (int i = 0; i < 12; ++i) {
        Pointer::Drag({490, 360}, {790, 360}, 6);
        Frames(120);
    }
    EXPECT_GT(updates, 5);
    EXPECT_EQ(loop->content()->childCount(), 5);
    loop->dragLock = true;
    // Read after the last glide has had 120 frames to settle. A carousel still in motion would
    // change this position by itself and make the locked drag look effective.
    engine::Vector2 before = loop->content()->anchoredPosition();
    Pointer::Drag({790, 360}, {490, 360}, 6);
    Frames(30);
    EXPECT_EQ(loop->content()->anchoredPosition(), before);
}

// A horizontal snap list of five children 300 units apart under a centre marker.
std::string SnapList(bool loop) {
    // The content's pivot is its left edge and sits at the view's centre, so page 0 is under the
    // marker while the content is at x 0, and page i is under it at x -300 * i. The width of 1500
    // is five pages of 300. Unrestricted movement leaves the content free to rest in these
    // positions, where its left edge is well inside the view.
    std::string children;
    for (int i = 0; i < 5; ++i) {
        if (i) children += ",";
        children += R"({"name": "Page)" + std::to_string(i) +
                    R"(", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
            "sizeDelta": [280, 180], "anchoredPosition": [)" +
                    std::to_string(300 * i) + R"(, 0]}, "components": [{"type": "Image"}]})";
    }
    return R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 50},
        {"type": "GraphicRaycaster"}], "children": [
        {"name": "Marker", "rect": {"sizeDelta": [2, 2]}},
        {"name": "Snap", "rect": {"sizeDelta": [300, 200]},
         "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Snap/Content", "vertical": false,
                         "movementType": "Unrestricted"},
                        {"type": "UnitScrollSnap", "centerObject": "Marker", "speed": 8, "loop": )" +
           std::string(loop ? "true" : "false") + R"(}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                        "pivot": [0, 0.5], "sizeDelta": [1500, 200]}, "children": [)" +
           children + "]}]}]}";
}

class ScrollSnapTest : public ScrollListsTest {
  protected:
    // Builds the snapping list but leaves Init to the test. Both handlers are attached first, so
    // the events that Init itself raises are recorded too.
    Unit::UnitScrollSnap* Make(bool loop) {
        engine::Resources::AddText("Test/Snap", SnapList(loop));
        engine::Template::Instantiate("Test/Snap");
        Frames(1);
        auto* snap = Object("Screen/Snap")->GetComponent<Unit::UnitScrollSnap>();
        snap->onCenter += [this](int i) { centred.push_back(i); };
        snap->onCentering += [this](int i) { centring.push_back(i); };
        return snap;
    }
    // Child indices in the order the events arrived. Tests clear centred after Init when they want
    // to see only what a later move raises.
    std::vector<int> centred, centring;
};

TEST_F(ScrollSnapTest, AFlingGlidesThenCentresOnTheNearestChildOnce) {
    Unit::UnitScrollSnap* snap = Make(false);
    snap->Init();
    // Init already centres child 0 and reports it through both events, without a frame passing.
    EXPECT_EQ(centred, (std::vector<int>{0}));
    EXPECT_EQ(centring, (std::vector<int>{0}));
    EXPECT_EQ(snap->distOnChild, 300);
    centred.clear();
    // The drag is 180 units to the left, more than half of the 300 between two pages, so page 1 is
    // nearer than page 0 even before the glide adds to it.
    Pointer::Drag({700, 360}, {520, 360}, 3);
    Frames(300);
    // One event for the whole glide: pages that pass under the marker on the way are not reported.
    // The assertion also protects the read of centred[0] below.
    ASSERT_EQ(centred.size(), 1u);
    int page = centred[0];
    EXPECT_GT(page, 0);
    auto* content = dynamic_cast<engine::RectTransform*>(Object("Screen/Snap")->transform()->Find("Content"));
    // The page reached depends on the glide, so the position is derived from it: page 2, for
    // example, means x -600. The snap has to end on the exact multiple.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300.0f * static_cast<float>(page));
    EXPECT_EQ(snap->centerIndex(), page);
}

// The step methods wrap although the list is made with loop off: Next from the last child, 4, goes
// to 0, and Prev from 0 goes back to 4.
TEST_F(ScrollSnapTest, NextAndPrevWrapAroundTheChildren) {
    Unit::UnitScrollSnap* snap = Make(false);
    snap->Init();
    centred.clear();
    snap->Move(4);
    Frames(200);
    // The move from 0 to 4 passes three children, yet only the target is reported as centred.
    EXPECT_EQ(centred, (std::vector<int>{4}));
    snap->Next();
    Frames(200);
    EXPECT_EQ(centred.back(), 0);
    snap->Prev();
    Frames(200);
    EXPECT_EQ(centred.back(), 4);
}

// With no children there is nothing to centre on. Init then leaves isInit false, and Next as well
// as thirty frames of updates must pass without an event or an index into the empty content.
TEST_F(ScrollSnapTest, AnEmptyContentLeavesTheSnapIdle) {
    engine::Resources::AddText("Test/Empty",
                               R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Snap", "rect": {"sizeDelta": [300, 200]},
          "components": [{"type": "ScrollRect", "content": "Snap/Content"}, {"type": "UnitScrollSnap"}],
          "children": [{"name": "Content", "rect": {}}]}]})");
    engine::Template::Instantiate("Test/Empty");
    auto* snap = Object("Screen/Snap")->GetComponent<Unit::UnitScrollSnap>();
    int events = 0;
    snap->onCenter += [&](int) { ++events; };
    snap->onCentering += [&](int) { ++events; };
    snap->Init();
    snap->Next();
    Frames(30);
    EXPECT_FALSE(snap->isInit());
    EXPECT_EQ(events, 0);
}

TEST_F(ScrollSnapTest, ALoopingSnapJumpsFarChildrenAround) {
    Unit::UnitScrollSnap* snap = Make(true);
    snap->Init();
    // Child 0 is the target, so the content stays at x 0 and each child's own x equals its
    // distance from the marker.
    snap->Move(0);
    Frames(2);
    // Children 3 and 4 lie more than two spacings right of the marker: they move 5 spacings left.
    auto* content = Object("Screen/Snap")->transform()->Find("Content");
    auto x = [content](int i) {
        return dynamic_cast<engine::RectTransform*>(content->GetChild(i))->anchoredPosition().x;
    };
    // Child 3 goes from 900 to 900 - 1500 = -600 and child 4 from 1200 to -300. Child 2 lies at
    // 600, exactly two spacings, and stays because the limit has to be exceeded. That leaves two
    // children on either side of the marker.
    EXPECT_FLOAT_EQ(x(3), -600.0f);
    EXPECT_FLOAT_EQ(x(4), -300.0f);
    EXPECT_FLOAT_EQ(x(2), 600.0f);
}

// A list filled from a pooled item template.
class PooledListTest : public ScrollListsTest {};

// Follows item copies from the pool to the content and back. The template object is inactive in
// the JSON, so it serves as a source for copies and is not itself shown in the list.
TEST_F(PooledListTest, ItemsComeFromThePoolAndGoBackToIt) {
    engine::Resources::AddText("Test/Pooled",
                               R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "List", "rect": {"sizeDelta": [300, 200]},
          "components": [{"type": "ScrollRect", "content": "List/Content", "vertical": false},
                         {"type": "UnitScrollRectUI", "scrollRect": "List", "itemTemplate": "Item"}],
          "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5]},
                        "components": [{"type": "HorizontalLayoutGroup", "childForceExpandWidth": false},
                                       {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]},
        {"name": "Item", "active": false, "rect": {"sizeDelta": [100, 100]},
         "components": [{"type": "Image"}, {"type": "LayoutElement", "preferredWidth": 100}]}]})");
    engine::Template::Instantiate("Test/Pooled");
    Frames(1);
    auto* list = Object("Screen/List")->GetComponent<Unit::UnitScrollRectUI>();
    list->Init();
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(list->AddItem());
    EXPECT_EQ(list->count(), 4);
    // Items are found by zero-based position in the order they were added, and an index equal to
    // the count gives null.
    EXPECT_EQ(list->FindItem(2), made[2]);
    EXPECT_EQ(list->FindItem(4), nullptr);
    list->Reposition();
    Frames(1);
    EXPECT_TRUE(list->IsStartPosition());
    // Four items of 100 units make 400 in a view of 300, so 100 units are still hidden at the far
    // end. With three items or fewer this check would lose its meaning.
    EXPECT_FALSE(list->IsEndPosition());
    list->RemoveItem(1);
    EXPECT_EQ(list->count(), 3);
    list->RemoveAll();
    EXPECT_EQ(list->count(), 0);
    // Checked without a frame in between, so returned items must leave the content at once and not
    // at the end of the frame.
    EXPECT_EQ(list->content()->childCount(), 0);
    // The JSON gives the list object no pool; it is there by the time the list has been used.
    auto* pool = Object("Screen/List")->GetComponent<GameObjectPool>();
    // Ten are idle although only four were handed out, so the pool holds more copies than were
    // asked for. The next AddItem takes one of them and leaves nine.
    EXPECT_EQ(pool->idleCount(), 10);  // every copy made is back, none was lost
    ASSERT_NE(list->AddItem(), nullptr);
    EXPECT_EQ(pool->idleCount(), 9);
}

// There is no itemTemplate here, only a templateID for which the test registers nothing. AddItem
// must report this by a log line and a null result, and it is called without Init before it.
TEST_F(PooledListTest, AMissingTemplateIsLoggedAndAddsNothing) {
    engine::Resources::AddText("Test/NoTemplate",
                               R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "List", "rect": {}, "components": [{"type": "ScrollRect", "content": "List/Content"},
                      {"type": "UnitScrollRectUI", "scrollRect": "List", "templateID": 12}],
          "children": [{"name": "Content", "rect": {}}]}]})");
    engine::Template::Instantiate("Test/NoTemplate");
    auto* list = Object("Screen/List")->GetComponent<Unit::UnitScrollRectUI>();
    // The capture has to exist before AddItem runs in order to catch its message.
    engine::LogCapture log;
    EXPECT_EQ(list->AddItem(), nullptr);
    EXPECT_TRUE(log.Contains("[SCROLLRECT] Not Found ItemUI !!!!!!"));
}

}  // namespace
