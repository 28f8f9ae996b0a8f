/*
 * Runs a looping banner through simulated time and records every page it reports. Show builds a
 * screen with the wanted number of pages, lets a frame pass and subscribes to onChangeItem; Apply
 * then starts the carousel, and the tests clear the list before they begin to time it. They cover
 * the automatic advance with its wrap-around, a drag that holds it back, and a single page that
 * stays put.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/LoopScrollRect.h"
#include "ui/UnitLoopScrollItem.h"
#include "ui/UnitLoopScrollUI.h"

namespace {

using testsupport::Pointer;

// A carousel of `pages` pages as wide as its 300-unit view.
std::string Carousel(int pages) {
    std::string children;
    for (int i = 0; i < pages; ++i) {
        // The comma goes before each page but the first, as JSON allows none after the last.
        if (i) children += ",";
        children += R"({"name": "Page)" + std::to_string(i) + R"(", "rect": {"sizeDelta": [300, 200]},
            "components": [{"type": "Image"}, {"type": "LayoutElement", "preferredWidth": 300},
                           {"type": "UnitLoopScrollItem"}]})";
    }
    return R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 50},
        {"type": "GraphicRaycaster"}], "children": [
        {"name": "Banner", "rect": {"sizeDelta": [300, 200]},
         "components": [{"type": "Image"},
           {"type": "LoopScrollRect", "content": "Banner/Content", "vertical": false, "inertia": false},
           {"type": "HorizontalScrollSnap"},
           {"type": "UnitLoopScrollUI", "uiLoopScroll": "Banner", "uiSnap": "Banner"}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                        "sizeDelta": [0, 0]},
           "components": [{"type": "HorizontalLayoutGroup", "childForceExpandWidth": false},
                          {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
           "children": [)" +
           children + "]}]}]}";
}

class CarouselTest : public uitest::UiFixture {
  protected:
    // The listener is added before Apply, so the page reported by Apply itself is recorded too.
    Unit::UnitLoopScrollUI* Show(int pages) {
        engine::Resources::AddText("Test/Carousel", Carousel(pages));
        engine::Template::Instantiate("Test/Carousel");
        Frames(1);
        auto* carousel = Object("Screen/Banner")->GetComponent<Unit::UnitLoopScrollUI>();
        carousel->onChangeItem += [this](int item) { changed.push_back(item); };
        return carousel;
    }
    std::vector<int> changed;
};

TEST_F(CarouselTest, AdvancesEveryTwoSecondsAndWrapsAround) {
    Unit::UnitLoopScrollUI* carousel = Show(3);
    EXPECT_EQ(carousel->Apply(3, false).size(), 3u);
    ASSERT_FALSE(changed.empty());
    // Apply announces page 0 as the starting page. It is cleared so that the lists below hold only
    // later changes.
    EXPECT_EQ(changed.back(), 0);
    changed.clear();
    // Just short of the two seconds, so nothing may have moved yet.
    Seconds(1.9);
    EXPECT_TRUE(changed.empty());
    // 2.9 s have now passed: the advance at 2 s is over, its glide has had time to end, and the
    // next one is not yet due.
    Seconds(1.0);
    EXPECT_EQ(changed, (std::vector<int>{1}));
    // Three more periods give pages 2, 0 and 1, where the 0 is the wrap from the last page to the
    // first.
    Seconds(2.0);
    Seconds(2.0);
    Seconds(2.0);
    EXPECT_EQ(changed, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(CarouselTest, ADragHoldsTheAdvanceAndTheCountRestartsWhenItEnds) {
    Unit::UnitLoopScrollUI* carousel = Show(3);
    carousel->Apply(3, false);
    changed.clear();
    // 1.5 s of the first period are used up. If the count went on during the drag, an advance
    // would follow within the 3 s hold.
    Seconds(1.5);
    engine::Vector2 centre = Pointer::CenterOf("Screen/Banner");
    Pointer::Press(centre);
    // Five steps of 8 units drag the page 40 to the left, far less than its width of 300.
    for (int i = 0; i < 5; ++i)
        Pointer::MoveTo(centre + engine::Vector2(-8.0f * static_cast<float>(i + 1), 0));
    Seconds(3.0);
    EXPECT_TRUE(changed.empty());
    // Going back to the starting point before letting go leaves page 0 under the finger, which is
    // why the advance that follows must lead to page 1.
    Pointer::MoveTo(centre);
    Pointer::Release();
    Seconds(1.5);
    size_t settled = changed.size();  // the release settles on the page under the finger
    Seconds(1.5);                     // the advance 2 s after the release, and its glide
    ASSERT_EQ(changed.size(), settled + 1);
    EXPECT_EQ(changed.back(), 1);
}

TEST_F(CarouselTest, OnePageNeverAdvances) {
    Unit::UnitLoopScrollUI* carousel = Show(1);
    carousel->Apply(1, false);
    changed.clear();
    // Longer than two full periods, so a missed advance cannot be a matter of timing.
    Seconds(4.5);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(carousel->GetCenterIndex(5), -1);
}

}  // namespace
