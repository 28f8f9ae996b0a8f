/*
 * Drives a ColorSetter on a small canvas built from JSON and reads the results back from the
 * label's colour and its shadow or outline. The fixture's Make builds the canvas, runs a frame and
 * fills the label and button pointers that the tests read. ColorRegister is static and outlives a
 * single test, so it is emptied on both sides of each one. A test that needs registered colours
 * fills the register before calling Make, because the setter paints as soon as it becomes active.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"
#include "ui/ColorRegister.h"
#include "ui/ColorSetter.h"

namespace {

using State = ColorSetter::State;
using testsupport::Pointer;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kBlue{0, 0, 1, 1};

// A button whose setter paints its label: Normal red (own colour), Press blue from the register
// (id 7) with alpha 128, Disable grey (own colour) with a shadow.
class ColorSetterTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Drops colours left by an earlier test; the first test depends on starting with an empty
        // register.
        ColorRegister::Destroy();
        // The JSON in Make names its component by this string, so the type has to be registered
        // before a canvas is built.
        engine::ComponentTypes::Register<ColorSetter>("ColorSetter");
    }
    void TearDown() override {
        ColorRegister::Destroy();
        UiTest::TearDown();
    }
    // The flag is spliced into the JSON as a bare true or false. The Custom0 unit has no target on
    // purpose, which gives a test the missing-target case.
    ColorSetter* Make(bool interactable) {
        std::string json = uitest::Canvas(R"({"name": "Button", "rect": {"sizeDelta": [200, 80]},
            "components": [{"type": "Image"}, {"type": "Button"},
              {"type": "ColorSetter", "isInteractable": )" +
                                          std::string(interactable ? "true" : "false") + R"(, "units": [
                {"target": "Button/Label", "state": "Normal", "color": [1, 0, 0, 1]},
                {"target": "Button/Label", "state": "Press", "isRegColor": true, "id": 7, "alpha": 128},
                {"target": "Button/Label", "state": "Disable", "color": [0.5, 0.5, 0.5, 1], "effect": "Shadow",
                 "effectColor": [0, 0, 0, 1], "effectDistance": [2, -2]},
                {"state": "Custom0", "isRegColor": true, "id": 7}]}],
            "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "GO",
                          "color": [1, 1, 1, 1]}]}]})");
        UiTest::Make("Test/ColorSetter", json);
        Frames(1);
        label = Find<engine::Text>("Canvas/Button/Label");
        button = Find<engine::Button>("Canvas/Button");
        return Find<ColorSetter>("Canvas/Button");
    }
    // Both pointers stay null until Make has run, so a test must call it before reading them.
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(ColorSetterTest, AnEmptyRegisterPaintsNothingButTheGraphicsPathPaintsOwnColours) {
    ColorSetter* setter = Make(false);
    EXPECT_EQ(label->color(), engine::Color::white());
    // The Disable unit carries its own grey and needs no registered colour, yet the label stays
    // white: an empty register stops SetColor as a whole, not just the units that look up an id.
    setter->SetColor(State::Disable);
    EXPECT_EQ(label->color(), engine::Color::white());
    // Handing the units over directly skips that condition, so the same Disable unit now paints
    // grey and switches its shadow on.
    setter->SetColorGraphics(setter->FindUnits(State::Disable));
    EXPECT_EQ(label->color(), kGrey);
    ASSERT_NE(engine::Shadow::On(label->gameObject()), nullptr);
    EXPECT_TRUE(engine::Shadow::On(label->gameObject())->enabled());
    EXPECT_TRUE(setter->FindUnits(State::Custom5).empty());
}

TEST_F(ColorSetterTest, PaintsEachStateWithItsOwnOrRegisteredColour) {
    ColorRegister::SetColor(7, kBlue);
    ColorSetter* setter = Make(false);
    EXPECT_EQ(label->color(), kRed);  // painted on activation
    setter->SetColor(State::Press);
    // The colour comes from id 7 but the alpha comes from the unit: blue's alpha of 1 is replaced
    // by 128 / 255, about 0.5.
    EXPECT_EQ(label->color(), (engine::Color{0, 0, 1, 128.0f / 255.0f}));
    setter->SetColor(State::Disable);
    EXPECT_EQ(label->color(), kGrey);
    engine::Shadow* shadow = engine::Shadow::On(label->gameObject());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->effectDistance, (engine::Vector2{2, -2}));
    setter->SetColor(State::Normal);
    EXPECT_EQ(label->color(), kRed);
    // The Normal unit names no effect, so going back to it disables the shadow that Disable had
    // switched on. The component itself stays on the label.
    EXPECT_FALSE(shadow->enabled());
    EXPECT_EQ(engine::Outline::On(label->gameObject()), nullptr);

    engine::LogCapture log;
    setter->SetColor(State::Custom0);
    // A unit without a target is reported in the log, with the name of the object that holds the
    // setter.
    EXPECT_TRUE(log.Contains("not exist mTarget : Button"));
}

TEST_F(ColorSetterTest, AnInteractableSetterFollowsItsButtonAndThePointer) {
    ColorRegister::SetColor(7, kBlue);
    Make(true);
    Pointer::Press(Pointer::CenterOf("Canvas/Button"));
    EXPECT_EQ(label->color(), (engine::Color{0, 0, 1, 128.0f / 255.0f}));
    // The press ends before the button is disabled, so the next expectation sees only the effect
    // of the interactable flag.
    Pointer::Release();
    button->SetInteractable(false);
    // Nothing calls SetColor in this test; the setter gets a frame to pick up the button's change.
    Frames(1);
    EXPECT_EQ(label->color(), kGrey);
    button->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(label->color(), kRed);
}

TEST_F(ColorSetterTest, ASetterNotInteractableIgnoresItsButton) {
    ColorRegister::SetColor(7, kBlue);
    Make(false);
    Pointer::Tap("Canvas/Button");
    button->SetInteractable(false);
    Frames(2);
    // Still the red painted on activation: neither the tap nor the disabled button moved the
    // setter out of Normal.
    EXPECT_EQ(label->color(), kRed);
}

TEST_F(ColorSetterTest, ARegisteredEffectThatIsMissingSwitchesBothEffectsOff) {
    ColorRegister::SetColor(7, kBlue);
    ColorSetter* setter = Make(false);
    // Leaves an enabled shadow and a grey label, so both the effect switch-off and the repaint
    // below are visible changes.
    setter->SetColor(State::Disable);
    auto* outline = label->gameObject()->AddComponent<engine::Outline>();
    ColorSetter::ColorUnit unit;
    unit.mTarget = label->gameObject();
    unit.mIsRegEffect = true;
    // Only a colour, id 7, was registered, so looking up effect 3 finds nothing.
    unit.mEffectID = 3;
    unit.Apply();
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(engine::Shadow::On(label->gameObject())->enabled());
    // The missing effect does not stop the colour part of Apply: the unit was given no colour and
    // paints white over the grey.
    EXPECT_EQ(label->color(), engine::Color::white());
}

TEST_F(ColorSetterTest, TheRegisterHoldsNoEffectsOrFonts) {
    ColorRegister::SetColor(1, kRed);
    // Id 1 exists as a colour only, and that does not make an effect under the same id.
    EXPECT_EQ(ColorRegister::GetEffectData(1), nullptr);
    EXPECT_EQ(ColorRegister::GetFont(0), nullptr);
    EXPECT_EQ(ColorRegister::GetFont(2), nullptr);
    // An unknown colour id falls back to white instead of signalling an error.
    EXPECT_EQ(ColorRegister::GetColor(99), engine::Color::white());
}

}  // namespace
