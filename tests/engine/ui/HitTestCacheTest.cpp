/*
 * Checks which object a screen point hits first after the tree of UI objects has changed. The
 * fixture lays three overlapping squares on the screen's centre, and TopAt names the topmost one
 * under a point. A table of changes then runs against a fresh tree for each row: hit once, change,
 * hit again. No test runs a frame after the set-up, so a stale answer cannot be repaired by one.
 */
#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;

// Hit tests keep the draw order and the hit rectangles between calls; every kind of change to the
// tree or to a pose must show in the next hit test without a frame in between.
class HitTestCacheTest : public uitest::UiTest {
  protected:
    // The squares share the centre at (640, 360). Going right from there, Front reaches 50 units,
    // Back 200 and Low 300. Low comes last in the tree but lies at the bottom, because its canvas
    // sorts at -1.
    void SetUp() override {
        UiTest::SetUp();
        Make("Test/Hits", uitest::Canvas(R"(
            {"name": "Back", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "Image"}]},
            {"name": "Front", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]},
            {"name": "Other", "rect": {}, "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": -1}],
             "children": [{"name": "Low", "rect": {"sizeDelta": [600, 600]}, "components": [{"type": "Image"}]}]})"));
        Frames(1);
    }
    // The hits come topmost first. A point that hits nothing gives an empty string, which equals
    // none of the names the tests expect.
    static std::string TopAt(Vector2 point) {
        auto hits = engine::EventSystem::RaycastAll(point);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }
    // The path must exist and its object must have a RectTransform, since neither the lookup nor
    // the cast is checked.
    static engine::RectTransform* Rect(const char* path) {
        return static_cast<engine::RectTransform*>(engine::GameObject::Find(path)->transform());
    }
};

const Vector2 kCentre{640, 360};

TEST_F(HitTestCacheTest, RepeatedHitsAnswerTheSame) {
    EXPECT_EQ(TopAt(kCentre), "Front");
    EXPECT_EQ(TopAt(kCentre), "Front");
    // 150 is past Front's 50 and within Back's 200; 250 is past both and within Low's 300.
    EXPECT_EQ(TopAt({640 + 150, 360}), "Back");
    EXPECT_EQ(TopAt({640 + 250, 360}), "Low");
}

// One row of the table: apply changes the tree, then a hit at point must give top.
struct Change {
    const char* what;
    std::function<void()> apply;
    Vector2 point;
    const char* top;
};

TEST_F(HitTestCacheTest, EveryChangeShowsInTheNextHitTest) {
    const Change changes[] = {
        {"moved away",
         [] {
             // Front now spans x from 890 to 990 and no longer covers the centre.
             Rect("Canvas/Front")->SetAnchoredPosition({300, 0});
         },
         kCentre, "Back"},
        {"grown",
         [] {
             // Half of 500 is 250, which covers the point 220 to the right. Before the change Low
             // was hit there, as Back ends at 200.
             Rect("Canvas/Front")->SetSizeDelta({500, 500});
         },
         {640 + 220, 360},
         "Front"},
        {"deactivated", [] { engine::GameObject::Find("Canvas/Front")->SetActive(false); }, kCentre, "Back"},
        {"disabled", [] { Find<engine::Image>("Canvas/Front")->SetEnabled(false); }, kCentre, "Back"},
        {"re-ordered", [] { Rect("Canvas/Front")->SetAsFirstSibling(); }, kCentre, "Back"},
        {"re-parented under the low canvas",
         [] { Rect("Canvas/Front")->SetParent(Rect("Canvas/Other/Low"), false); }, kCentre, "Back"},
        {"sorting raised", [] { Find<engine::Canvas>("Canvas/Other")->SetSortingOrder(1); }, kCentre, "Low"},
        {"scaled",
         [] {
             // Doubled, Back reaches 400 units from the centre instead of 200, so it now covers a
             // point that belonged to Low.
             Rect("Canvas/Back")->SetLocalScale({2, 2, 1});
         },
         {640 + 250, 360},
         "Back"},
        {"destroyed", [] { engine::GameObject::DestroyImmediate(engine::GameObject::Find("Canvas/Front")); },
         kCentre, "Back"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Run by hand so that each row starts from the untouched tree; otherwise the changes would
        // add up.
        TearDown();
        SetUp();
        // This also makes a hit test happen before the change, so there is a kept order and kept
        // rectangles that could be stale.
        ASSERT_EQ(TopAt(kCentre), "Front");
        c.apply();
        EXPECT_EQ(TopAt(c.point), c.top);
    }
}

TEST_F(HitTestCacheTest, AnObjectMadeAfterAHitTestIsHitAtOnce) {
    ASSERT_EQ(TopAt(kCentre), "Front");
    // The new object becomes the last child of the canvas and is therefore drawn over Front.
    engine::GameObject* top = engine::GameObject::Create<engine::RectTransform>("Top", Rect("Canvas"));
    top->AddComponent<engine::Image>();
    EXPECT_EQ(TopAt(kCentre), "Top");
}

}  // namespace
