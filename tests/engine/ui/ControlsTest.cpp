/*
 * Drives a toggle group, a slider, a dropdown and an input field through simulated pointer and
 * keyboard input. Each test builds its control from a JSON template, attaches listeners that
 * record events into a local vector, then checks the control's state and, where it matters, the
 * exact list of events. Frames runs where a result needs time or an update to appear.
 */
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;
using testsupport::Pointer;

class ControlsTest : public uitest::UiTest {};

// Builds one 80 wide toggle whose check mark is a child named by the "graphic" path. Callers place
// the toggles 100 apart so that they do not overlap: A spans -140 to -60 and B spans -40 to 40.
std::string ToggleNode(const std::string& name, float x, bool on) {
    return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) +
           R"(, 0], "sizeDelta": [80, 40]}, "components": [{"type": "Image"},
              {"type": "Toggle", "isOn": )" +
           (on ? "true" : "false") + R"(, "group": "", "graphic": "Check"}],
            "children": [{"name": "Check", "rect": {"sizeDelta": [20, 20]}, "components": [{"type": "Image"}]}]})";
}

TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneToggleOn) {
    std::string json = uitest::Canvas(ToggleNode("A", -100, true) + "," + ToggleNode("B", 0, false) + "," +
                                      ToggleNode("C", 100, false));
    // Puts the group on the first object that has a component list, the canvas root, ahead of its
    // other components; 15 is the length of the searched text.
    json.insert(json.find("\"components\": [") + 15, R"({"type": "ToggleGroup"}, )");
    Make("Test/Toggles", json);
    auto* a = Find<engine::Toggle>("Canvas/A");
    auto* b = Find<engine::Toggle>("Canvas/B");
    auto* c = Find<engine::Toggle>("Canvas/C");
    std::vector<std::pair<char, bool>> changes;
    // The first element spells out std::pair to fix the type for the other two. The n = n capture
    // copies the letter, since a structured binding cannot be captured by plain name before C++20.
    for (auto [t, n] : {std::pair{a, 'A'}, {b, 'B'}, {c, 'C'}}) {
        t->onValueChanged().AddListener([&changes, n = n](bool on) { changes.push_back({n, on}); });
    }
    // The listeners are already attached, so an event raised during this frame would break the
    // exact list compared below.
    Frames(1);

    Pointer::Tap("Canvas/B");
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    // The order is part of the check: A goes off before B comes on, and C, which did not change,
    // reports nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<char, bool>>{{'A', false}, {'B', true}}));
    Frames(10);  // the check mark fades in
    EXPECT_EQ(b->graphic()->tint().a, 1.0f);

    Pointer::Tap("Canvas/B");  // the last one on cannot be switched off
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(b->group()->ActiveToggles().size(), 1u);

    // With this set, the same tap that was refused above now leaves the group with no toggle on.
    b->group()->allowSwitchOff = true;
    Pointer::Tap("Canvas/B");
    EXPECT_FALSE(b->group()->AnyTogglesOn());
}

TEST_F(ControlsTest, DraggingTheSliderFollowsThePointerAndClamps) {
    Make("Test/Slider", uitest::Canvas(R"(
        {"name": "Slider", "rect": {"sizeDelta": [400, 20]},
         "components": [{"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 10, "fillRect": "Fill Area/Fill",
                         "handleRect": "Handle Area/Handle"}],
         "children": [
           {"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]},
           {"name": "Handle Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [{"name": "Handle", "rect": {"sizeDelta": [20, 0]}, "components": [{"type": "Image"}]}]}]})"));
    auto* slider = Find<engine::Slider>("Canvas/Slider");
    std::vector<float> values;
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // The track runs from x 440 to 840 on screen; the handle starts at 440.
    Pointer::Drag({540, 360}, {740, 360}, 4);
    // The end point gives (740 - 440) / 400 = 0.75 of the track, so 7.5 on the 0 to 10 range. The
    // fill's right anchor and the handle's centre follow the same fraction. The press at 540 gives
    // 0.25, hence 2.5 as the first event.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(slider->normalizedValue(), 0.75f, 1e-6f);
    EXPECT_NEAR(slider->fillRect()->anchorMax().x, 0.75f, 1e-6f);
    EXPECT_NEAR(slider->handleRect()->worldRect().center().x, 740.0f, 1e-3f);
    EXPECT_NEAR(values.front(), 2.5f, 1e-4f);  // the press jumps to the point at once

    // The drag starts from wherever the handle now is, x 740. Unclamped, x 2000 would give (2000 -
    // 440) / 400 * 10 = 39, so an exact 10 shows that the value stops at the maximum.
    Pointer::Drag(Pointer::CenterOf("Canvas/Slider/Handle Area/Handle"), {2000, 360}, 3);
    EXPECT_EQ(slider->value(), 10.0f);
    // Whole numbers must be on before the value is set, as it is SetValue that turns 3.4 into 3.
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
}

TEST_F(ControlsTest, ChoosingADropdownOptionSetsTheValueAndClosesTheList) {
    // The Template object is inactive and only serves as the pattern; the open list is a separate
    // child named "Dropdown List" with the same Viewport/Content layout. The item label path runs
    // from the dropdown through the template.
    Make("Test/Dropdown", uitest::Canvas(R"(
        {"name": "Dropdown", "rect": {"sizeDelta": [200, 40]},
         "components": [{"type": "Image"},
                        {"type": "Dropdown", "template": "Template", "captionText": "Label",
                         "itemText": "Template/Viewport/Content/Item/Item Label",
                         "options": [{"text": "Easy"}, {"text": "Normal"}, {"text": "Hard"}]}],
         "children": [
           {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Text"}]},
           {"name": "Template", "active": false,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 150]},
            "components": [{"type": "Image"}],
            "children": [
              {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               "children": [
                 {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40]},
                  "children": [
                    {"name": "Item", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40]},
                     "components": [{"type": "Image"}, {"type": "Toggle"}],
                     "children": [{"name": "Item Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                   "components": [{"type": "Text"}]}]}]}]}]}]})"));
    auto* dropdown = Find<engine::Dropdown>("Canvas/Dropdown");
    std::vector<int> chosen;
    dropdown->onValueChanged().AddListener([&](int v) { chosen.push_back(v); });
    Frames(1);
    EXPECT_EQ(dropdown->captionText()->text(), "Easy");

    Pointer::Tap("Canvas/Dropdown");
    // An assertion that stops the test, because the lookups below need an open list.
    ASSERT_TRUE(dropdown->isExpanded());
    // Items are named by index and text, so the third option, at index 2, is "Item 2: Hard".
    auto* hard = engine::GameObject::Find("Canvas/Dropdown/Dropdown List/Viewport/Content/Item 2: Hard");
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->transform()->Find("Item Label")->GetComponent<engine::Text>()->text(), "Hard");
    // The value is still 0, so the first item has to open with its toggle on.
    EXPECT_TRUE(engine::GameObject::Find("Canvas/Dropdown/Dropdown List/Viewport/Content/Item 0: Easy")
                    ->GetComponent<engine::Toggle>()
                    ->isOn());

    Pointer::Tap("Canvas/Dropdown/Dropdown List/Viewport/Content/Item 2: Hard");
    EXPECT_EQ(dropdown->value(), 2);
    // Exactly one event is expected: opening the list reports nothing, and the choice reports
    // once.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText()->text(), "Hard");
    EXPECT_FALSE(dropdown->isExpanded());
    // The list object itself must be gone by the time the tap returns, not merely hidden behind a
    // cleared flag.
    EXPECT_EQ(engine::GameObject::Find("Canvas/Dropdown/Dropdown List"), nullptr);

    Pointer::Tap("Canvas/Dropdown");
    Pointer::Tap({50, 50});  // outside the list: the blocker closes it
    EXPECT_FALSE(dropdown->isExpanded());
    // Closing without a choice keeps the earlier value.
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextUpToItsLimitAndSubmitsOnReturn) {
    Make("Test/Input", uitest::Canvas(R"(
        {"name": "Name", "rect": {"sizeDelta": [300, 40]},
         "components": [{"type": "Image"}, {"type": "InputField", "characterLimit": 6, "textComponent": "Text",
                         "placeholder": "Placeholder"}],
         "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]},
                      {"name": "Placeholder", "rect": {}, "components": [{"type": "Text", "text": "Team name"}]}]})"));
    auto* field = Find<engine::InputField>("Canvas/Name");
    std::vector<std::string> submitted;
    field->onSubmit().AddListener([&](const std::string& t) { submitted.push_back(t); });
    field->TypeText("ignored");  // not focused yet
    Pointer::Tap("Canvas/Name");
    ASSERT_TRUE(field->isFocused());
    // The limit counts characters, not bytes. "Seoul " already fills all six places, so neither of
    // the two three-byte UTF-8 characters after it gets in. The exact result also shows that the
    // text typed before focus left nothing behind.
    field->TypeText("Seoul \xED\x99\x88\xEB\x9F\xB0");  // cut to six characters
    EXPECT_EQ(field->text(), "Seoul ");
    field->DeleteBackward();
    // Deleting the space leaves five characters, so one of these two fits: the result is six
    // characters in eight bytes.
    field->TypeText("\xED\x99\x88\xEB\x9F\xB0");
    EXPECT_EQ(field->text(), "Seoul\xED\x99\x88");
    EXPECT_EQ(field->textComponent()->text(), field->text());
    EXPECT_FALSE(field->placeholder()->enabled());
    engine::Input::TapKey(engine::KeyCode::Return);
    // The key tap is only picked up when a frame runs, so the checks on focus and submission come
    // after it.
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    // One submission, carrying the text that the field still holds after losing focus.
    EXPECT_EQ(submitted, std::vector<std::string>{field->text()});
}

}  // namespace
