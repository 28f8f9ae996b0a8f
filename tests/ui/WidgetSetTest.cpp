/*
 * Exercises grouped toggle tabs, a bar graph, a looping texture slide and framed boxes. The UI
 * tests compose their screen as JSON text, run one frame so that the components start, then act
 * through taps or setters and read colours, texts and child objects back. Painted colours depend
 * on colour setters, which need a filled colour register, so the fixture adds one entry before a
 * screen is made.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "model/Utility.h"
#include "tests/ui/UiFixture.h"
#include "ui/BarGraph.h"
#include "ui/BoxBaseFrameRC.h"
#include "ui/BoxBaseFrameUI.h"
#include "ui/ToggleEx.h"
#include "ui/UVanimatorLoop.h"

namespace {

using testsupport::Pointer;

// These must equal the colours written in the JSON below, 0.5 grey and (1, 0.5, 0) orange, as the
// tests compare them directly.
const engine::Color kOn{1, 0.5f, 0, 1};
const engine::Color kOff{0.5f, 0.5f, 0.5f, 1};

// A screen canvas holding the given children.
engine::GameObject* Screen(const std::string& name, const std::string& children) {
    // The children text goes in as it is, so several siblings are passed as objects separated by
    // commas, as the bar and box tests do.
    engine::Resources::AddText(name, R"({"name": "Screen", "rect": {},
        "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
        "children": [)" + children + "]}");
    return engine::Template::Instantiate(name);
}

// A tab of a group: its label painted by a colour setter (Custom0 grey, Custom1 orange), its
// page shown while on. Both tabs are on in the template.
std::string Tab(const std::string& name, int x) {
    // Paths count from below the screen root, so the tab has to sit directly under an object named
    // Tabs; for A the label is Tabs/A/Label.
    std::string path = "Tabs/" + name;
    return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [160, 60], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 0]},
        "components": [{"type": "Image"}, {"type": "ToggleEx", "isOn": true, "group": "Tabs",
                        "textColor": ")" +
           path + R"(", "object": ")" + path + R"(/Page"},
                       {"type": "ColorSetter", "units": [
                         {"target": ")" +
           path + R"(/Label", "state": "Custom0", "color": [0.5, 0.5, 0.5, 1]},
                         {"target": ")" +
           path + R"(/Label", "state": "Custom1", "color": [1, 0.5, 0, 1]}]}],
        "children": [
          {"name": "Label", "rect": {}, "components": [{"type": "Text", "text": ")" +
           name + R"("}]},
          {"name": "Page", "rect": {"anchoredPosition": [0, -200]}, "components": [{"type": "Image"}]}]})";
}

class WidgetSetTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ColorRegister::SetColor(1, engine::Color::white());  // colour setters paint only with a register
    }
};

TEST_F(WidgetSetTest, ToggleGroupTabsStartOffAndPaintTheChosenOne) {
    ASSERT_NE(Screen("Test/Tabs", R"({"name": "Tabs", "rect": {"sizeDelta": [400, 60]},
        "components": [{"type": "ToggleGroup"}], "children": [)" +
                                      Tab("A", -100) + "," + Tab("B", 100) + "]}"),
              nullptr);
    // Starting the group turns both tabs off although the template sets them on, and each tab
    // paints its label grey and hides its page.
    Frames(1);
    auto* a = Object("Screen/Tabs/A")->GetComponent<ToggleEx>();
    auto* b = Object("Screen/Tabs/B")->GetComponent<ToggleEx>();
    auto label = [](const char* path) { return Object(path)->GetComponent<engine::Text>()->color(); };
    // Looks the page up through its parent transform and reads activeSelf, because a hidden page
    // would not be found by Object.
    auto page = [](const char* tab) {
        return Object(tab)->transform()->Find("Page")->gameObject()->activeSelf();
    };
    EXPECT_EQ(label("Screen/Tabs/A/Label"), kOff);
    EXPECT_EQ(label("Screen/Tabs/B/Label"), kOff);
    EXPECT_FALSE(page("Screen/Tabs/A"));
    EXPECT_FALSE(page("Screen/Tabs/B"));

    Pointer::Tap("Screen/Tabs/B");
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(label("Screen/Tabs/B/Label"), kOn);
    EXPECT_EQ(label("Screen/Tabs/A/Label"), kOff);
    EXPECT_TRUE(page("Screen/Tabs/B"));
    EXPECT_FALSE(page("Screen/Tabs/A"));

    // Turning a tab on from code works like a tap: the group turns the other one off, with labels
    // and pages changed in the same call.
    a->SetIsOn(true);
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(label("Screen/Tabs/A/Label"), kOn);
    EXPECT_EQ(label("Screen/Tabs/B/Label"), kOff);
    EXPECT_TRUE(page("Screen/Tabs/A"));
    EXPECT_FALSE(page("Screen/Tabs/B"));
}

TEST_F(WidgetSetTest, BarGraphShowsItsValueWithoutDecimalsAndRecolours) {
    ASSERT_NE(Screen("Test/Bar", R"({"name": "Bar", "rect": {"sizeDelta": [300, 40]},
        "components": [{"type": "BarGraph", "slider": "Bar/Slider", "text_Value": "Bar/Value"}],
        "children": [
          {"name": "Slider", "rect": {}, "components": [{"type": "Slider", "fillRect": "Bar/Slider/Fill"}],
           "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image"}, {"type": "ColorSetter",
             "units": [{"target": "Bar/Slider/Fill", "state": "Custom2", "color": [1, 0.5, 0, 1]}]}]}]},
          {"name": "Value", "rect": {}, "components": [{"type": "Text"}, {"type": "ColorSetter",
             "units": [{"target": "Bar/Value", "state": "Custom2", "color": [0.5, 0.5, 0.5, 1]}]}]}]},
        {"name": "Bare", "rect": {}, "components": [{"type": "BarGraph"}]})"),
              nullptr);
    Frames(1);
    auto* bar = Object("Screen/Bar")->GetComponent<BarGraph>();
    // The text is rounded, 42.6 to 43, while value keeps the fraction.
    bar->SetValue(0, 100, 42.6f);
    EXPECT_EQ(Object("Screen/Bar/Value")->GetComponent<engine::Text>()->text(), "43");
    EXPECT_FLOAT_EQ(bar->value(), 42.6f);
    EXPECT_FLOAT_EQ(Object("Screen/Bar/Slider")->GetComponent<engine::Slider>()->maxValue(), 100.0f);
    // Fill and text have their own setters with different colours for Custom2, so the results show
    // that both were reached.
    bar->SetColor(ColorSetter::State::Custom2);
    EXPECT_EQ(Object("Screen/Bar/Value")->GetComponent<engine::Text>()->color(), kOff);
    EXPECT_EQ(Object("Screen/Bar/Slider/Fill")->GetComponent<engine::Image>()->color(), kOn);

    engine::LogCapture log;
    // Bare has no slider, so the call logs the object's name. The capture starts just before it so
    // that the message is caught.
    Object("Screen/Bare")->GetComponent<BarGraph>()->SetValue(0, 1, 1);
    EXPECT_TRUE(log.Contains("slider is null : Bare"));
}

TEST_F(WidgetSetTest, UVanimatorLoopSlidesToItsFarEndInRealTimeAndBack) {
    engine::GameObject* go = engine::GameObject::Create("Water");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {std::make_shared<engine::Material>("Water")};
    auto* loop = go->AddComponent<UVanimatorLoop>();
    loop->speed = 0.5f;
    engine::Time::SetTimeScale(2.0f);  // real seconds: twice the game time each frame
    // One second at speed 0.5 gives 0.5; following scaled time, the offset would have reached 1.0.
    Seconds(1.0);
    EXPECT_TRUE(loop->bForward);
    EXPECT_NEAR(renderer->material()->GetTextureOffset("_MainTex").x, 0.5f, 0.02f);
    engine::Time::SetTimeScale(1.0f);
    // At 0.5 per second the far end, 1.0, is reached after 2 s. This takes the total to 2.05 s, so
    // the direction has turned and the offset is about 0.025 from the end at most.
    Seconds(1.05);
    EXPECT_FALSE(loop->bForward);
    float far = renderer->material()->GetTextureOffset("_MainTex").x;
    EXPECT_NEAR(far, 1.0f, 0.03f);
    // A time scale of 0 freezes the slide, so the offset must stay exactly where it was; back at 1
    // it moves towards the start.
    engine::Time::SetTimeScale(0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(renderer->material()->GetTextureOffset("_MainTex").x, far);
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_LT(renderer->material()->GetTextureOffset("_MainTex").x, far);
}

TEST_F(WidgetSetTest, ABoxPutsItsFrameBehindItsContentAndItsCloseButtonRaisesTheEvent) {
    ASSERT_NE(Screen("Test/Box", R"({"name": "Box", "rect": {"sizeDelta": [500, 300]},
        "components": [{"type": "BoxBaseFrameUI", "titleNum": 901024}],
        "children": [{"name": "Body", "rect": {}, "components": [{"type": "Text", "text": "Hello"}]}]},
        {"name": "SmallBox", "rect": {"sizeDelta": [300, 200]},
        "components": [{"type": "BoxBaseFrameUI", "size": "Small"}]})"),
              nullptr);
    Frames(1);
    auto* box = Object("Screen/Box")->GetComponent<BoxBaseFrameUI>();
    ASSERT_NE(box->baseFrameRC(), nullptr);
    // Siblings are drawn in order, so the frame has to be child 0 to lie behind Body, the child
    // that the template lists.
    EXPECT_EQ(Object("Screen/Box")->transform()->GetChild(0)->gameObject(), box->baseFrameRC()->gameObject());
    EXPECT_EQ(box->baseFrameRC()->label_Title->text(), Manage::Utility::GetString(901024));
    // The size picks the frame: Small gives BoxBaseSmall, while the box without a size gets the
    // BoxBaseFrameRC used in the tap path below.
    EXPECT_EQ(Object("Screen/SmallBox")->GetComponent<BoxBaseFrameUI>()->baseFrameRC()->gameObject()->name(),
              "BoxBaseSmall");
    box->SetTitleString("ROSTER");
    EXPECT_EQ(box->baseFrameRC()->label_Title->text(), "ROSTER");
    int closed = 0;
    box->onCloseEvent.AddListener([&] { ++closed; });
    // The tap lands on the frame's own Close button, which reaches the listeners of the box.
    Pointer::Tap("Screen/Box/BoxBaseFrameRC/Close");
    EXPECT_EQ(closed, 1);
}

}  // namespace
