/*
 * Paints targets from a list of units, each tied to a visual state. A state change picks its units
 * through FindUnits; each unit then works out its colour, finds the component to paint and sets
 * its outline or shadow. SetColor applies units in full, including the colour blocks of toggles
 * and buttons, while PaintGraphics touches only images, texts and raw images. Enabling uses the
 * full route for the starting state; pointer, selection and later interactable changes use the
 * graphics route.
 */
#include "ui/ColorSetter.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ColorRegister.h"

namespace {

// Disables the components rather than removing them, and adds none where they are absent.
void SwitchOffEffects(engine::GameObject* go) {
    if (auto* outline = engine::Outline::On(go)) outline->SetEnabled(false);
    if (auto* shadow = engine::Shadow::On(go)) shadow->SetEnabled(false);
}

}  // namespace

engine::Color ColorSetter::ColorUnit::GetColor() const {
    // The fallback keeps the alpha of mColor. Otherwise mAlpha replaces the alpha of the
    // register's colour: 255 gives 1.0 and 51 gives 0.2.
    if (!mIsRegColor || ColorRegister::colorSize() == 0) return mColor;
    engine::Color c = ColorRegister::GetColor(mID);
    c.a = mAlpha / 255.0f;
    return c;
}

void ColorSetter::ColorUnit::Apply() const {
    // This also holds back units with a direct colour. ApplyGraphic has no such test, so on that
    // route an empty register means painting with mColor.
    if (ColorRegister::colorSize() == 0) return;
    // An object with a toggle or button gets its colour through the colour block, and the graphics
    // on it are then not painted directly.
    if (ApplyToggle() || ApplyButton()) return;
    ApplyGraphic();
}

void ColorSetter::ColorUnit::ApplyGraphic() const {
    if (ApplyImage() || ApplyText()) return;
    ApplyRawImage();
}

bool ColorSetter::ColorUnit::ApplyToggle() const {
    return ApplyBlock(mTarget ? mTarget->GetComponent<engine::Toggle>() : nullptr);
}

bool ColorSetter::ColorUnit::ApplyButton() const {
    return ApplyBlock(mTarget ? mTarget->GetComponent<engine::Button>() : nullptr);
}

bool ColorSetter::ColorUnit::ApplyBlock(engine::Selectable* selectable) const {
    if (!selectable) return false;
    // The block is copied, one entry is changed and the whole is written back, so the colours of
    // the other states survive.
    engine::Selectable::ColorBlock block = selectable->colors();
    engine::Color c = GetColor();
    switch (mState) {
        case State::Highlight:
            block.highlightedColor = c;
            break;
        case State::Press:
            block.pressedColor = c;
            break;
        case State::Disable:
            block.disabledColor = c;
            break;
        // Normal and the ten custom states all land here, so applying a Custom3 unit replaces the
        // normal colour.
        default:
            block.normalColor = c;
            break;
    }
    selectable->SetColors(block);
    ApplyEffect(selectable->targetGraphic());
    return true;
}

bool ColorSetter::ColorUnit::ApplyImage() const {
    return Paint(mTarget ? mTarget->GetComponent<engine::Image>() : nullptr);
}

bool ColorSetter::ColorUnit::ApplyRawImage() const {
    return Paint(mTarget ? mTarget->GetComponent<engine::RawImage>() : nullptr);
}

bool ColorSetter::ColorUnit::ApplyText() const {
    auto* text = mTarget ? mTarget->GetComponent<engine::Text>() : nullptr;
    if (!text) return false;
    // FontStyle::None is -1, for which GetFont returns null, so the text keeps its font. A size of
    // 0 likewise keeps the present size.
    if (const std::string* font = ColorRegister::GetFont(static_cast<int>(mFont))) text->SetFont(*font);
    if (mFontSize > 0) text->SetFontSize(mFontSize);
    return Paint(text);
}

// The result tells whether there was a graphic, which lets the || chains stop at the first
// component found.
bool ColorSetter::ColorUnit::Paint(engine::Graphic* graphic) const {
    if (!graphic) return false;
    graphic->SetColor(GetColor());
    ApplyEffect(graphic);
    return true;
}

void ColorSetter::ColorUnit::ApplyEffect(engine::Graphic* graphic) const {
    if (!graphic) return;
    engine::GameObject* go = graphic->gameObject();
    Effect effect = mEffect;
    engine::Color color = mEffectColor;
    engine::Vector2 distance = mEffectDistance;
    bool graphicAlpha = mGraphicAlpha;
    // A registered effect replaces the unit's own kind, colour, distance and alpha flag together.
    // An unknown id switches the effects off instead of falling back to those values.
    if (mIsRegEffect) {
        const ColorRegister::EffectData* data = ColorRegister::GetEffectData(mEffectID);
        if (!data) {
            SwitchOffEffects(go);
            return;
        }
        effect = static_cast<Effect>(data->effectType);
        color = data->color;
        distance = data->distance;
        graphicAlpha = data->isGraphicAlpha;
    }
    engine::Shadow* shadow = nullptr;
    switch (effect) {
        case Effect::None:
            SwitchOffEffects(go);
            return;
        case Effect::Outline:
            shadow = engine::Outline::Ensure(go);
            break;
        case Effect::Shadow:
            shadow = engine::Shadow::Ensure(go);
            break;
        // effectType is cast without a range check; a value outside the enum ends here and leaves
        // the present effects alone.
        default:
            return;
    }
    shadow->SetEnabled(true);
    shadow->effectColor = color;
    shadow->effectDistance = distance;
    shadow->useGraphicAlpha = graphicAlpha;
}

// The pointers lead into mList, so they must be used before the list is changed.
std::vector<const ColorSetter::ColorUnit*> ColorSetter::FindUnits(State state) const {
    std::vector<const ColorUnit*> found;
    for (const ColorUnit& unit : mList) {
        if (unit.mState == state) found.push_back(&unit);
    }
    return found;
}

void ColorSetter::SetColor(State state) { SetColor(FindUnits(state)); }

void ColorSetter::SetColor(const std::vector<const ColorUnit*>& units) {
    for (const ColorUnit* unit : units) {
        // Only units that use the register are reported. A unit with direct values and no target
        // goes on to Apply, where the null checks make it paint nothing.
        if ((unit->mIsRegColor || unit->mIsRegEffect) && !unit->mTarget) {
            engine::Log::Output("not exist mTarget : {0}", gameObject()->name());
            continue;
        }
        unit->Apply();
    }
}

void ColorSetter::SetColorGraphics(const std::vector<const ColorUnit*>& units) {
    for (const ColorUnit* unit : units) unit->ApplyGraphic();
}

void ColorSetter::PaintGraphics(State state) { SetColorGraphics(FindUnits(state)); }

void ColorSetter::OnEnable() {
    mInit = true;
    StartColor();
}

void ColorSetter::FindSelectables() {
    mButton = GetComponent<engine::Button>();
    mToggle = GetComponent<engine::Toggle>();
}

void ColorSetter::StartColor() {
    FindSelectables();
    if (mButton) mParentEnable = mButton->interactable();
    // Read after the button so that the toggle decides when both exist, the same preference as in
    // Update. With neither, mParentEnable keeps its value.
    if (mToggle) mParentEnable = mToggle->interactable();
    SetColor(mIsInteractable && !mParentEnable ? State::Disable : State::Normal);
}

void ColorSetter::Update() {
    if (!mButton && !mToggle) return;
    bool enable = mToggle ? mToggle->interactable() : mButton->interactable();
    // Only a change is acted on, so the units are painted once per switch and not in every update.
    if (enable == mParentEnable) return;
    mParentEnable = enable;
    if (mIsInteractable) PaintGraphics(enable ? State::Normal : State::Disable);
}

bool ColorSetter::ButtonAllows() const { return !mButton || mButton->interactable(); }

void ColorSetter::OnSelect(engine::BaseEventData&) {
    if (mIsInteractable) PaintGraphics(State::Highlight);
}

void ColorSetter::OnDeselect(engine::BaseEventData&) {
    if (mIsInteractable && ButtonAllows()) PaintGraphics(State::Normal);
}

void ColorSetter::OnPointerDown(engine::PointerEventData&) {
    if (mIsInteractable && ButtonAllows()) PaintGraphics(State::Press);
}

void ColorSetter::OnPointerUp(engine::PointerEventData&) {
    // A release leads to Highlight, not Normal; the Normal colours return on deselection.
    if (mIsInteractable && ButtonAllows()) PaintGraphics(State::Highlight);
}

void ColorSetter::Fields(engine::FieldVisitor& v) {
    v.Field("isInteractable", mIsInteractable);
    v.List("units", mList, [](engine::FieldVisitor& u, ColorUnit& unit) {
        u.Ref("target", unit.mTarget);
        u.Enum("state", unit.mState, StateNames);
        u.Field("color", unit.mColor);
        u.Field("id", unit.mID);
        u.Field("alpha", unit.mAlpha);
        // The names start at index 0 but None is -1, so the value is shifted for the visitor and
        // back afterwards: Bold, 1, is passed as 2, the place of "Bold" in FontStyleNames.
        int font = static_cast<int>(unit.mFont) + 1;
        u.Enum("font", font, FontStyleNames);
        unit.mFont = static_cast<FontStyle>(font - 1);
        u.Field("fontSize", unit.mFontSize);
        u.Enum("effect", unit.mEffect, EffectNames);
        u.Field("effectColor", unit.mEffectColor);
        u.Field("effectDistance", unit.mEffectDistance);
        u.Field("graphicAlpha", unit.mGraphicAlpha);
        u.Field("effectId", unit.mEffectID);
        u.Field("effectAlpha", unit.mEffectAlpha);
        u.Field("isRegColor", unit.mIsRegColor);
        u.Field("isRegEffect", unit.mIsRegEffect);
    });
}
