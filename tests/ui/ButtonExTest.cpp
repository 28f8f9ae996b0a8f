/*
 * Separates a click from a long press, for ButtonEx and for LongPressEventTrigger. SetUp builds
 * one object of each kind with a threshold of 0.5 s, and the tests press, let simulated time pass,
 * and count the events raised. The holds of 0.3 s and 0.6 s lie on either side of the threshold.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "tests/ui/UiFixture.h"
#include "ui/ButtonEx.h"
#include "ui/LongPressEventTrigger.h"

namespace {

using testsupport::Pointer;

// A long-press button (pressTime 0.5 s) on a canvas of its own.
class ButtonExTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::AddText("Test/LongPress", R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "Card", "rect": {"sizeDelta": [200, 100]},
                          "components": [{"type": "Image"}, {"type": "ButtonEx", "pressTime": 0.5}]},
                         {"name": "Slot", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [300, 0]},
                          "components": [{"type": "Image"}, {"type": "LongPressEventTrigger", "pressTime": 0.5}]}]})");
        ASSERT_NE(engine::Template::Instantiate("Test/LongPress"), nullptr);
        button = engine::GameObject::Find("Screen/Card")->GetComponent<ButtonEx>();
        ASSERT_NE(button, nullptr);
        button->onClick().AddListener([this] { ++clicks; });
        button->onLongPress().AddListener([this] { ++longPresses; });
    }
    ButtonEx* button = nullptr;
    int clicks = 0, longPresses = 0;
};

TEST_F(ButtonExTest, AShortPressClicks) {
    Pointer::Press(Pointer::CenterOf("Screen/Card"));
    // 0.3 s is short of the threshold, and the further second after the release shows that no late
    // long press follows.
    Seconds(0.3);
    Pointer::Release();
    Seconds(1.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 0);
}

TEST_F(ButtonExTest, AHeldPressFiresOnceWhileHeldAndItsReleaseDoesNotClick) {
    Pointer::Press(Pointer::CenterOf("Screen/Card"));
    Seconds(0.6);
    EXPECT_EQ(longPresses, 1);
    // By now the press has lasted 1.6 s, over three times the threshold, and the event must still
    // have been raised once only.
    Seconds(1.0);
    EXPECT_EQ(longPresses, 1);
    Pointer::Release();
    EXPECT_EQ(clicks, 0);
    // A normal tap afterwards clicks again, so the suppressed click does not carry over to the
    // next press.
    Pointer::Tap("Screen/Card");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ButtonExTest, ATriggerRaisesItsLongPressOnceAndALiftOrLeaveCancelsIt) {
    auto* trigger = engine::GameObject::Find("Screen/Slot")->GetComponent<LongPressEventTrigger>();
    ASSERT_NE(trigger, nullptr);
    int raised = 0;
    trigger->onLongPress.AddListener([&] { ++raised; });
    engine::Vector2 slot = Pointer::CenterOf("Screen/Slot");
    Pointer::Press(slot);
    Seconds(0.3);
    Pointer::Release();
    Seconds(1.0);
    EXPECT_EQ(raised, 0);
    Pointer::Press(slot);
    Seconds(0.3);
    // The slot is 100 units wide, so 300 to the right is well outside it. The finger stays down
    // for 1.3 s in total, yet leaving after 0.3 s has cancelled the press.
    Pointer::MoveTo(slot + engine::Vector2(300, 0));
    Seconds(1.0);
    Pointer::Release();
    EXPECT_EQ(raised, 0);
    Pointer::Press(slot);
    Seconds(2.0);
    EXPECT_EQ(raised, 1);
    // Read while the finger is still down, as the flag belongs to the press in progress.
    EXPECT_TRUE(trigger->isLongPress());
    Pointer::Release();
}

}  // namespace
