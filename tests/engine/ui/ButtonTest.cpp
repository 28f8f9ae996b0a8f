/*
 * Checks which of two overlapping buttons gets a click at the screen's centre, and how a button's
 * state and tint follow the pointer. Build makes the screen, and the two buttons count clicks by
 * different routes: OK through a method named in the template, Behind through a listener added in
 * code. Each test calls Build first, then drives the pointer and reads the counts, the state or
 * the tint.
 */
#include "engine/GameObject.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;

// A game component that counts the clicks the template routes to its named method.
class ClickCounter : public engine::Component {
  public:
    int clicks = 0;

  protected:
    // The registered name must match the "method" text in the OK button's onClick entry, or the
    // click has nothing to call.
    void Awake() override {
        RegisterMethod("OnClickOk", [this] { ++clicks; });
    }
};

// Behind (200 x 200) under a nested canvas that holds a canvas group with the OK button (100 x 50),
// all at the screen's centre.
std::string Screen(int innerOrder) {
    return uitest::Canvas(R"(
        {"name": "Behind", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Inner", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": )" +
                          std::to_string(innerOrder) + R"(}],
         "children": [
           {"name": "Group", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "CanvasGroup"}],
            "children": [
              {"name": "OK", "rect": {"sizeDelta": [100, 50]},
               "components": [{"type": "Image"},
                              {"type": "Button", "onClick": [{"target": "", "method": "OnClickOk"}]}]}]}]})");
}

class ButtonTest : public uitest::UiTest {
  protected:
    // The default order of 5 puts the nested canvas above Behind. The return type must stay void
    // because ASSERT_NE returns without a value on failure.
    void Build(int innerOrder = 5) {
        engine::ComponentTypes::Register<ClickCounter>("ClickCounter");
        // The insertion below relies on the first "components": [ being the root's, spelled with
        // one space. That text is 15 characters long, so the new entry lands just inside the
        // bracket, and its trailing comma joins it to the entry that follows.
        std::string json = Screen(innerOrder);
        // The root of the screen carries the game component the OK button calls.
        json.insert(json.find("\"components\": [") + 15, R"({"type": "ClickCounter"}, )");
        root = Make("Test/Buttons", json);
        ASSERT_NE(root, nullptr);
        Find<engine::Button>("Canvas/Behind")->onClick().AddListener([this] { ++behindClicks; });
    }
    int okClicks() const { return root->GetComponent<ClickCounter>()->clicks; }
    engine::GameObject* root = nullptr;
    int behindClicks = 0;
};

TEST_F(ButtonTest, ClickReachesTheButtonInTheNestedCanvas) {
    Build();
    testsupport::Pointer::Tap("Canvas/Inner/Group/OK");
    EXPECT_EQ(okClicks(), 1);
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(ButtonTest, AGroupThatDoesNotBlockRaycastsLetsTheClickThrough) {
    Build();
    Find<engine::CanvasGroup>("Canvas/Inner/Group")->SetBlocksRaycasts(false);
    testsupport::Pointer::Tap({640, 360});
    EXPECT_EQ(okClicks(), 0);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(ButtonTest, ANonInteractableGroupStopsTheClick) {
    Build();
    // Unlike the case above, the group still blocks raycasts, so the tap ends at OK and does not
    // fall through to Behind: neither count moves.
    Find<engine::CanvasGroup>("Canvas/Inner/Group")->SetInteractable(false);
    testsupport::Pointer::Tap({640, 360});
    EXPECT_EQ(okClicks(), 0);
    EXPECT_EQ(behindClicks, 0);
    // The button's own flag was not touched; the false comes from the group above it.
    EXPECT_FALSE(Find<engine::Button>("Canvas/Inner/Group/OK")->IsInteractable());
}

TEST_F(ButtonTest, ANestedCanvasSortedBelowItsParentIsCoveredByIt) {
    Build(-1);
    testsupport::Pointer::Tap({640, 360});
    EXPECT_EQ(okClicks(), 0);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(ButtonTest, ReleasingOutsideTheButtonIsNoClick) {
    Build();
    testsupport::Pointer::Press({640, 360});
    // OK spans x 590 to 690 around the centre, so x 1000 is well clear of it.
    testsupport::Pointer::MoveTo({1000, 600});
    testsupport::Pointer::Release();
    EXPECT_EQ(okClicks(), 0);
}

TEST_F(ButtonTest, PressingTintsTheTargetGraphicWithThePressedColour) {
    Build();
    auto* ok = Find<engine::Button>("Canvas/Inner/Group/OK");
    auto colors = ok->colors();
    // With no fade the tint reaches its final colour at once, so the checks below need no frames
    // to pass.
    colors.fadeDuration = 0.0f;
    ok->SetColors(colors);
    testsupport::Pointer::Press({640, 360});
    EXPECT_EQ(ok->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    EXPECT_EQ(ok->targetGraphic()->tint(), colors.pressedColor);
    testsupport::Pointer::Release();
    EXPECT_EQ(ok->currentSelectionState(), engine::Selectable::SelectionState::Selected);
    ok->SetInteractable(false);
    EXPECT_EQ(ok->targetGraphic()->tint(), colors.disabledColor);
}

}  // namespace
