/*
 * Drives tween lists on a badge built from a JSON template and checks the values written to its
 * scale, position and colour as time is stepped. Showing the badge starts the list, finished
 * entries raise completions that the fixture records with their direction, and Stop, Set and the
 * loop type change that course. A last test covers the separate unit tweener, which resolves
 * colour ids through another register.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/OptionRegister.h"
#include "ui/UITweener.h"
#include "ui/UnitTweener.h"

namespace {

using Zelt::UI::UITweener;

// A badge that grows from half size, slides to (10.6, 0) and fades to a registered colour (id 5)
// at alpha 128, each in 0.5 s, when shown.
const char* kBadge = R"({"name": "Screen", "rect": {},
    "components": [{"type": "Canvas", "sortingOrder": 50}],
    "children": [{"name": "Badge", "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "Image"}, {"type": "UITweener", "tweenList": [
        {"target": "Badge", "tweenType": "Scale", "vecFrom": [0.5, 0.5, 1], "vecTo": [1, 1, 1], "duration": 0.5},
        {"target": "Badge", "tweenType": "Position", "vecFrom": [0, 0, 0], "vecTo": [10.6, 0, 0], "duration": 0.5},
        {"target": "Badge", "tweenType": "Color", "isUseID": true, "fromColor": {"ID": 5},
         "toColor": {"ID": 5, "alpha": 128}, "duration": 0.5}]}]}]})";

class TweenListTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::AddText("Test/Badge", kBadge);
    }
    // The base fixture does not clear OptionRegister, so it is done here; a colour left under id 5
    // would break the test that needs this id unregistered.
    void TearDown() override {
        Zelt::UI::OptionRegister::Destroy();
        UiFixture::TearDown();
    }
    UITweener* Show() {
        engine::GameObject* screen = engine::Template::Instantiate("Test/Badge");
        badge = dynamic_cast<engine::RectTransform*>(screen->transform()->Find("Badge"));
        auto* tweener = badge->gameObject()->GetComponent<UITweener>();
        // Playing has already begun when the listener is added, which is soon enough because the
        // entries last 0.5 s and no time has been stepped yet.
        tweener->onTweenComplete += [this](bool forward) { completions.push_back(forward); };
        return tweener;
    }
    engine::RectTransform* badge = nullptr;
    std::vector<bool> completions;
};

TEST_F(TweenListTest, PlaysOnShowAndRaisesOneCompletionPerEntry) {
    Zelt::UI::OptionRegister::AddColor(5, 0.0f, 0.5f, 1.0f, 1.0f);
    UITweener* tweener = Show();
    EXPECT_TRUE(tweener->isPlaying);
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.5f);
    Seconds(0.25);
    EXPECT_GT(badge->localScale().x, 0.5f);
    EXPECT_EQ(badge->anchoredPosition().x, std::floor(badge->anchoredPosition().x));  // whole units
    // The total is now 0.65 s, past the 0.5 s of the entries, so three completions arrive and the
    // position 10.6 ends rounded to 11.
    Seconds(0.4);
    EXPECT_EQ(completions, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(tweener->isPlaying);
    EXPECT_FLOAT_EQ(badge->anchoredPosition().x, 11.0f);
    EXPECT_EQ(badge->gameObject()->GetComponent<engine::Image>()->color(),
              (engine::Color{0, 0.5f, 1, 128.0f / 255.0f}));

    // Reverse brings the count from 3 to 6, the last reported as false, and ends on the from
    // scale.
    tweener->PlayReverse();
    Seconds(0.6);
    EXPECT_EQ(completions.size(), 6u);
    EXPECT_FALSE(completions.back());
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.5f);
}

TEST_F(TweenListTest, APingPongNeverCompletesUntilStopped) {
    UITweener* tweener = Show();
    // Showing has started the list once, so it is stopped and reset before the loop starts from
    // index 0, the scale entry: up to 1 at 0.5 s, back to 0.5 at 1 s, rising again at 1.25 s.
    tweener->Stop();
    tweener->loopType = UITweener::LoopType::Loop;
    tweener->SetBeginState();
    tweener->PlayForward(0);
    Seconds(0.5);
    float atTop = badge->localScale().x;
    EXPECT_NEAR(atTop, 1.0f, 0.02f);
    Seconds(0.5);
    EXPECT_NEAR(badge->localScale().x, 0.5f, 0.02f);
    Seconds(0.25);
    EXPECT_GT(badge->localScale().x, 0.55f);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(tweener->isPlaying);
    tweener->Stop();
    EXPECT_FALSE(tweener->isPlaying);
    float stopped = badge->localScale().x;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(badge->localScale().x, stopped);
    EXPECT_TRUE(completions.empty());
}

TEST_F(TweenListTest, AnUnregisteredColourIdEndsInWhiteWithTheEntrysAlpha) {
    Show();
    Seconds(0.6);
    EXPECT_EQ(badge->gameObject()->GetComponent<engine::Image>()->color(),
              (engine::Color{1, 1, 1, 128.0f / 255.0f}));
}

TEST_F(TweenListTest, AnIndexOutsideTheListPlaysNothingAndADelayedPlaySurvivesStop) {
    UITweener* tweener = Show();
    Seconds(0.6);
    completions.clear();
    // The list has indexes 0 to 2. Index 5 starts no entry, so nothing completes, yet isPlaying
    // stays true.
    tweener->PlayForward(5);
    Seconds(0.6);
    EXPECT_TRUE(tweener->isPlaying);
    EXPECT_TRUE(completions.empty());

    tweener->Set(false);
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.5f);
    // The delay runs to 0.5 s and the play to 1 s. Stop at 0.2 s does not cancel the waiting play,
    // and 0.2 + 0.9 = 1.1 s covers it to the end.
    tweener->delayTime = 0.5f;
    tweener->PlayForward();
    Seconds(0.2);
    tweener->Stop();
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.5f);
    Seconds(0.9);
    EXPECT_EQ(completions.size(), 3u);
    EXPECT_NEAR(badge->localScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenListTest, ReShowingRestartsFromTheFromValues) {
    Show();
    Seconds(0.6);
    badge->gameObject()->SetActive(false);
    badge->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(badge->anchoredPosition().x, 0.0f);
}

TEST_F(TweenListTest, UnitTweenersTakeIdColoursFromTheSkinRegister) {
    ColorRegister::Destroy();  // the UI root has loaded the shipped palette
    // Id 5 is red here and blue in OptionRegister, so the red image shows which register was read.
    // Set(true) jumps to the end colour, whose alpha is 51 / 255 = 0.2.
    ColorRegister::SetColor(5, engine::Color{1, 0, 0, 1});
    Zelt::UI::OptionRegister::AddColor(5, 0.0f, 0.0f, 1.0f, 1.0f);
    engine::GameObject* go = engine::GameObject::Create("Unit");
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* unit = go->AddComponent<Unit::UnitTweener>();
    Unit::UnitTweener::TweenData entry;
    entry.target = rt;
    entry.tweenType = Unit::UnitTweener::TweenType::Color;
    entry.isUseID = true;
    entry.toColor.ID = 5;
    entry.toColor.alpha = 51;
    unit->tweenList().push_back(entry);
    unit->Set(true);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0.2f}));
}

}  // namespace
