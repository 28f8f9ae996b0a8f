/*
 * Checks how widgets change colour, text effects, scale and texture window with their state. Most
 * tests write a JSON fragment, wrap it in a canvas with Screen, and fetch components by path with
 * Get. Colour IDs in the JSON resolve through ColorRegister, which SetUp refills for each test,
 * while UIOption data and OptionRegister cover colours and effects given directly or by their own
 * ids. State is changed by simulated presses, by interactable flags or by direct calls, and the
 * resulting component values are compared.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/ColorUnitUtility.h"
#include "ui/OptionRegister.h"
#include "ui/UIButton.h"
#include "ui/UILabel.h"
#include "ui/UIOption.h"
#include "ui/UIRawImageUV.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"

namespace {

using testsupport::Pointer;
using namespace Zelt::UI;

const engine::Color kWhite = engine::Color::white();
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Replaces the alpha and keeps red, green and blue, for states and presets that take their colour
// from the register but set their own opacity.
engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

// The children text goes between the brackets of a JSON array, so several objects need commas
// between them and no brackets of their own. The raycaster is there so that simulated presses can
// reach the widgets. A null result means that the template could not be made, which callers assert
// against first.
engine::GameObject* Screen(const std::string& name, const std::string& children) {
    engine::Resources::AddText(name, R"({"name": "Screen", "rect": {},
        "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
        "children": [)" + children + "]}");
    return engine::Template::Instantiate(name);
}

// A skin register of red (1), green (2), blue (3) and grey (4).
class StateVisualsTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The register is static and shared by the tests, so entries left by an earlier one are
        // dropped before the four known colours go in.
        ColorRegister::Destroy();
        ColorRegister::SetColor(1, kRed);
        ColorRegister::SetColor(2, kGreen);
        ColorRegister::SetColor(3, kBlue);
        ColorRegister::SetColor(4, kGrey);
    }
    void TearDown() override {
        // Option entries are static too and would otherwise remain visible to the next test.
        OptionRegister::Destroy();
        UiFixture::TearDown();
    }
    // Gives null both when the path finds no object and when the object lacks the component. Most
    // callers use the result without a check, so a wrong path shows up as a crash and not as a
    // failed comparison.
    template <typename T>
    static T* Get(const char* path) {
        engine::GameObject* go = Object(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// A popping button whose label turns green while pressed and grey when disabled, and whose icon
// turns blue while pressed.
const char* kButton = R"({"name": "Play", "rect": {"sizeDelta": [200, 80]},
    "components": [{"type": "Image"}, {"type": "UIButton", "useTween": true, "colorOptions": [
       {"target": "Play/Label", "normal": {"colorID": 1}, "pressed": {"colorID": 2}, "disable": {"colorID": 4}},
       {"target": "Play/Icon", "normal": {"colorID": 1}, "pressed": {"colorID": 3}, "disable": {"colorID": 4, "alpha": 51}}]}],
    "children": [{"name": "Label", "rect": {}, "components": [{"type": "UILabel", "text": "PLAY", "raycastTarget": false}]},
                 {"name": "Icon", "rect": {"sizeDelta": [20, 20]}, "components": [{"type": "Image", "raycastTarget": false}]}]})";

// Colours and scale react differently: colours switch within the press or release itself, while
// the scale is tweened and needs time to pass. Once the button is not interactable, a press may
// change neither.
TEST_F(StateVisualsTest, APressRecoloursTheButtonsChildrenAndPopsItsScale) {
    ASSERT_NE(Screen("Test/UIButton", kButton), nullptr);
    Frames(1);
    auto* label = Get<UILabel>("Screen/Play/Label");
    auto* icon = Get<engine::Image>("Screen/Play/Icon");
    engine::Transform* button = Object("Screen/Play")->transform();
    EXPECT_EQ(label->color(), kRed);
    EXPECT_EQ(icon->color(), kRed);

    // The label and icon are not raycast targets, so the press at the button's centre lands on the
    // button's own image.
    Pointer::Press(Pointer::CenterOf("Screen/Play"));
    EXPECT_EQ(label->color(), kGreen);
    EXPECT_EQ(icon->color(), kBlue);
    Seconds(0.05);
    EXPECT_LT(button->localScale().x, 0.97f);  // on its way down, overshooting below 0.95 at first
    // With the 0.05 seconds above, a quarter of a second has passed since the press, enough for
    // the overshoot to settle at 0.95.
    Seconds(0.2);
    EXPECT_NEAR(button->localScale().x, 0.95f, 1e-4f);
    Pointer::Release();
    EXPECT_EQ(label->color(), kRed);
    EXPECT_EQ(icon->color(), kRed);
    Seconds(0.3);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-4f);

    Get<UIButton>("Screen/Play")->SetInteractable(false);
    EXPECT_EQ(label->color(), kGrey);
    // The icon's disabled alpha is written as a byte: 51 / 255 = 0.2. The label's entry gives no
    // alpha and stays opaque.
    EXPECT_EQ(icon->color(), WithAlpha(kGrey, 0.2f));
    Pointer::Press(Pointer::CenterOf("Screen/Play"));
    EXPECT_EQ(label->color(), kGrey);
    Seconds(0.2);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-4f);
    Pointer::Release();
}

// mColorOptions is an optional value, and a button added through AddComponent has none. Switching
// mUseTween on afterwards does not create it.
TEST_F(StateVisualsTest, AButtonMadeInCodeNeverPops) {
    engine::GameObject* go = engine::GameObject::Create("Loose");
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<UIButton>();
    button->mUseTween = true;
    EXPECT_FALSE(button->mColorOptions.has_value());
}

// A preset fixes the shape of an effect, such as style, distance, offset and opacity, and the JSON
// supplies only colour IDs. Two sets share the state Normal here, and both must be applied when
// the label starts.
TEST_F(StateVisualsTest, TextPresetsApplyTheirFixedShadowOutlineAndGradient) {
    ASSERT_NE(Screen("Test/Presets", R"(
        {"name": "Title", "rect": {}, "components": [{"type": "UILabel", "text": "ROSTER",
          "textSets": [{"state": "Normal", "effect": "Gradation_001", "gradientColor01": 1, "gradientColor02": 3},
                       {"state": "Normal", "effect": "OutLine_002", "color": 2},
                       {"state": "Custom0", "effect": "Shadow_001", "color": 4}]}]})"),
              nullptr);
    Frames(1);
    engine::GameObject* title = Object("Screen/Title");
    auto* gradient = title->GetComponent<engine::GradientEffect>();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->color1(), kRed);
    EXPECT_EQ(gradient->color2(), kBlue);
    EXPECT_EQ(gradient->blendMode, engine::GradientEffect::BlendMode::Multiply);
    EXPECT_EQ(gradient->direction, engine::GradientEffect::Direction::Vertical);
    EXPECT_FLOAT_EQ(gradient->offset, -0.5f);
    engine::Outline* outline = engine::Outline::On(title);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->style, engine::Shadow::Style::Outline8);
    EXPECT_EQ(outline->effectDistance, (engine::Vector2{2, -2}));
    // The register's green is opaque; the 0.5 comes from the preset.
    EXPECT_EQ(outline->effectColor, WithAlpha(kGreen, 0.5f));
    // The outline present on the same object does not count as a shadow, so this stays null until
    // the Custom0 preset adds a real one.
    EXPECT_EQ(engine::Shadow::On(title), nullptr);

    title->GetComponent<UILabel>()->SetTextUIEffect(TextSetUnit::State::Custom0);
    engine::Shadow* shadow = engine::Shadow::On(title);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->style, engine::Shadow::Style::Shadow3);
    EXPECT_EQ(shadow->effectColor, WithAlpha(kGrey, 0.6f));
    EXPECT_TRUE(outline->enabled());  // presets never switch an effect off
}

// Unlike the presets, effects listed by state replace each other: going to Custom0 disables the
// shadow of Normal and enables an outline. The shadow component stays on the object, disabled, and
// is used again later.
TEST_F(StateVisualsTest, LabelStatesSwitchColoursAndEffects) {
    ASSERT_NE(Screen("Test/Label", R"(
        {"name": "Name", "rect": {}, "components": [{"type": "UILabel", "text": "KIM",
          "colors": [{"state": "Normal", "colorID": 1}, {"state": "Custom0", "colorID": 3, "alpha": 102}],
          "effects": [{"state": "Normal", "effect": "Shadow", "colorID01": 4},
                      {"state": "Custom0", "effect": "Outline", "colorID01": 2, "distance": [1, 1]}]}]})"),
              nullptr);
    Frames(1);
    auto* label = Get<UILabel>("Screen/Name");
    engine::GameObject* go = label->gameObject();
    EXPECT_EQ(label->color(), kRed);
    ASSERT_NE(engine::Shadow::On(go), nullptr);
    EXPECT_TRUE(engine::Shadow::On(go)->enabled());
    // An effect component is added only when its state is first applied, so the outline listed for
    // Custom0 does not exist yet.
    EXPECT_EQ(engine::Outline::On(go), nullptr);

    label->SetColorOption(ColorUnit::State::Custom0);
    label->SetEffectOption(EffectUnit::State::Custom0);
    // The alpha of 102 in the JSON is a byte as well: 102 / 255 = 0.4.
    EXPECT_EQ(label->color(), WithAlpha(kBlue, 0.4f));
    EXPECT_FALSE(engine::Shadow::On(go)->enabled());
    ASSERT_NE(engine::Outline::On(go), nullptr);
    EXPECT_TRUE(engine::Outline::On(go)->enabled());
    EXPECT_EQ(engine::Outline::On(go)->effectColor, kGreen);

    // A colour ID of 0 adds no entry, so the label keeps its two. ID 2 for the same state does add
    // one, and SetColorOption can then find it.
    label->SetColor(0, static_cast<int>(ColorUnit::State::Custom5));
    EXPECT_EQ(label->mColors.size(), 2u);
    label->SetColor(2, static_cast<int>(ColorUnit::State::Custom5));
    EXPECT_EQ(label->mColors.size(), 3u);
    label->SetColorOption(ColorUnit::State::Custom5);
    EXPECT_EQ(label->color(), kGreen);
    // Custom0 already has an outline entry, so the count stays at two instead of gaining a
    // duplicate.
    label->CheckEffect(static_cast<int>(EffectUnit::State::Custom0), 5, EffectUnit::TextEffect::Outline);
    EXPECT_EQ(label->mEffects.size(), 2u);
    label->ActiveEffect(0, 0, 1, static_cast<int>(EffectUnit::State::Custom0));
    // The opposite of what SetEffectOption(Custom0) left above: the shadow is on again and the
    // outline off.
    EXPECT_TRUE(engine::Shadow::On(go)->enabled());
    EXPECT_FALSE(engine::Outline::On(go)->enabled());
}

// A missing colour is handled in two ways. ColorUnit::Get returns the colour passed in, so the
// authored one survives, while a gradient has no such colour to fall back on and turns magenta.
TEST_F(StateVisualsTest, AnEmptySkinRegisterKeepsAuthoredColoursAndPaintsGradientsMagenta) {
    // SetUp has just filled the register, so it has to be emptied again for this case.
    ColorRegister::Destroy();
    ColorUnit unit;
    unit.mID = 3;
    EXPECT_EQ(unit.Get(kGrey), kGrey);
    engine::GameObject* go = engine::GameObject::Create("Text");
    EffectUnit gradient(EffectUnit::State::Normal, EffectUnit::TextEffect::Gradient);
    gradient.Set(go, true);
    ASSERT_NE(go->GetComponent<engine::GradientEffect>(), nullptr);
    EXPECT_EQ(go->GetComponent<engine::GradientEffect>()->color1(), engine::Color::magenta());
    // Switching off disables the component and keeps it on the object, so it can still be fetched
    // below.
    gradient.Set(go, false);
    EXPECT_FALSE(go->GetComponent<engine::GradientEffect>()->enabled());
}

// The walk includes the panel itself and goes down through children of children: the badge lies
// two levels below. Three different widget types are coloured by the same call, and the plain
// image, which has no colour units, stays white.
TEST_F(StateVisualsTest, SetAllColorUnitsWalksThePanelsSubtree) {
    ASSERT_NE(Screen("Test/Tree", R"(
        {"name": "Panel", "rect": {}, "components": [{"type": "UISprite", "colors": [{"state": "Custom1", "colorID": 2}]}],
         "children": [{"name": "Title", "rect": {}, "components": [{"type": "UILabel",
                        "colors": [{"state": "Custom1", "colorID": 3}]}],
                       "children": [{"name": "Badge", "rect": {}, "components": [{"type": "UITexture",
                        "colors": [{"state": "Custom1", "colorID": 4}]}]}]},
                      {"name": "Plain", "rect": {}, "components": [{"type": "Image"}]}]})"),
              nullptr);
    Frames(1);
    ColorUnitUtility::SetAllColorUnits(Object("Screen/Panel"), ColorUnit::State::Custom1);
    EXPECT_EQ(Get<UISprite>("Screen/Panel")->color(), kGreen);
    EXPECT_EQ(Get<UILabel>("Screen/Panel/Title")->color(), kBlue);
    EXPECT_EQ(Get<UITexture>("Screen/Panel/Title/Badge")->color(), kGrey);
    EXPECT_EQ(Get<engine::Image>("Screen/Panel/Plain")->color(), kWhite);
}

// An option over a label (colour and shadow by state) and a button's colour block.
std::string Option(bool interactable, bool buttonInteractable) {
    // Two flags are set separately: the option's own and that of the button on the same object.
    // The colours are given directly with useID off, so no register entry is needed for them; the
    // Normal shadow alone refers to an id, 77, which these tests never register.
    return R"({"name": "Row", "rect": {"sizeDelta": [300, 60]},
        "components": [{"type": "Image"}, {"type": "Button", "interactable": )" +
           std::string(buttonInteractable ? "true" : "false") + R"(},
          {"type": "UIOption", "isInteractable": )" +
           std::string(interactable ? "true" : "false") + R"(, "targets": [
            {"target": "Row/Label", "graphics": "Text",
             "colors": [{"state": "Normal", "useID": false, "color": [1, 0, 0, 1]},
                        {"state": "Press", "useID": false, "color": [0, 1, 0, 1]},
                        {"state": "Disable", "useID": false, "color": [0.5, 0.5, 0.5, 1]}],
             "effects": [{"state": "Press", "useID": false, "effectType": "Outline", "color": [0, 0, 0, 1],
                          "dist": [2, 2]},
                         {"state": "Normal", "effectType": "Shadow", "id": 77}]},
            {"target": "Row", "graphics": "Button",
             "colors": [{"state": "Press", "useID": false, "color": [0, 0, 1, 1]}]}]}],
        "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "ROW", "raycastTarget": false}]}]})";
}

// Starts with an interactable option on a disabled button, so the label must take the Disable
// colour from the button's state and not from the option's own flag.
TEST_F(StateVisualsTest, AnOptionFollowsPressesAndItsButton) {
    ASSERT_NE(Screen("Test/Option", Option(true, false)), nullptr);
    Frames(1);
    auto* label = Get<engine::Text>("Screen/Row/Label");
    auto* button = Get<engine::Button>("Screen/Row");
    EXPECT_EQ(label->color(), kGrey);
    // For a button target the Press colour is written into its colour block ahead of time, so it
    // is there without any press.
    EXPECT_EQ(button->colors().pressedColor, kBlue);
    button->SetInteractable(true);
    // The option is given a frame to notice the button's flag, whereas a press below shows its
    // effect at once.
    Frames(1);
    EXPECT_EQ(label->color(), kRed);
    // An unregistered effect id: white, distance (1, 1), no graphic alpha.
    engine::Shadow* shadow = engine::Shadow::On(label->gameObject());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->effectColor, kWhite);
    EXPECT_EQ(shadow->effectDistance, (engine::Vector2{1, 1}));
    EXPECT_FALSE(shadow->useGraphicAlpha);

    Pointer::Press(Pointer::CenterOf("Screen/Row"));
    EXPECT_EQ(label->color(), kGreen);
    engine::Outline* outline = engine::Outline::On(label->gameObject());
    // The outline belongs to the Press state and is fetched only after the press, when it must be
    // there and enabled with the distance from the JSON.
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectDistance, (engine::Vector2{2, 2}));
    Pointer::Release();
    EXPECT_EQ(label->color(), kRed);
}

// With the option's own flag off, neither a press nor disabling the button moves the label away
// from the Normal colour. It does not go to the Disable colour either.
TEST_F(StateVisualsTest, AnOptionNotInteractableStaysNormal) {
    ASSERT_NE(Screen("Test/Option", Option(false, true)), nullptr);
    Frames(1);
    auto* label = Get<engine::Text>("Screen/Row/Label");
    Pointer::Press(Pointer::CenterOf("Screen/Row"));
    EXPECT_EQ(label->color(), kRed);
    Pointer::Release();
    Get<engine::Button>("Screen/Row")->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(label->color(), kRed);
}

// Adding an id twice keeps both entries, and lookups return the older one. DelColor removes just
// that one, so the green entry added second comes to light.
TEST_F(StateVisualsTest, TheOptionRegisterTakesTheFirstEntryOfAnId) {
    // The channels are bytes, and the 300 is limited to 255: the result equals kRed, whose alpha
    // is 1.
    OptionRegister::AddColor(5, 255, 0, 0, 300);
    OptionRegister::AddColor(5, kGreen);
    EXPECT_EQ(OptionRegister::GetColor(5), kRed);
    OptionRegister::DelColor(5);
    EXPECT_EQ(OptionRegister::GetColor(5), kGreen);
    // An unknown colour id gives white instead of an error. By index, one entry is left at 0, so
    // index 1 gives null.
    EXPECT_EQ(OptionRegister::GetColor(6), kWhite);
    EXPECT_EQ(OptionRegister::GetColorDataByIndex(1), nullptr);
    OptionRegister::AddEffect(9, TextEffect::Outline, kBlue, 3, -3, true);
    ASSERT_NE(OptionRegister::GetEffect(9), nullptr);
    EXPECT_EQ(OptionRegister::GetEffect(9)->distance, (engine::Vector2{3, -3}));
    OptionRegister::Destroy();
    EXPECT_EQ(OptionRegister::colorSize(), 0);
    EXPECT_EQ(OptionRegister::effectSize(), 0);
    EXPECT_FALSE(OptionRegister::isValidColor());
}

// The offset cuts the texture from below: 0.25 moves the window's start to 0.25 and leaves 1 -
// 0.25 = 0.75 of its height.
TEST_F(StateVisualsTest, ARawImageWindowCutsItsTextureAndPlacesIt) {
    ASSERT_NE(Screen("Test/Gauge", R"(
        {"name": "Gauge", "rect": {"sizeDelta": [40, 200]},
         "components": [{"type": "UIRawImageUV", "m_Size": 200, "m_RawImage": "Gauge/Fill", "isUpperSide": true}],
         "children": [{"name": "Fill", "rect": {"sizeDelta": [40, 100]}, "components": [{"type": "RawImage"}]}]})"),
              nullptr);
    Frames(1);
    auto* uv = Get<UIRawImageUV>("Screen/Gauge");
    auto* fill = Get<engine::RawImage>("Screen/Gauge/Fill");
    uv->SetOffset(0.25f);
    EXPECT_FLOAT_EQ(fill->uvRect().y, 0.25f);
    EXPECT_FLOAT_EQ(fill->uvRect().height, 0.75f);
    // The rectangle is overwritten behind the component's back, so the repeated SetOffset would
    // show itself by bringing 0.75 back. Code that changes the rectangle directly cannot count on
    // the same offset to restore it.
    fill->SetUvRect({0, 0, 1, 1});
    uv->SetOffset(0.25f);
    EXPECT_FLOAT_EQ(fill->uvRect().height, 1.0f);  // unchanged value: nothing applied
    // The rate is set and then applied explicitly, so the position can be read without stepping a
    // frame.
    uv->SetPosRate(0.75f);
    uv->ApplyPosRate();
    EXPECT_FLOAT_EQ(fill->transform()->localPosition().y, 50.0f);
}

}  // namespace
