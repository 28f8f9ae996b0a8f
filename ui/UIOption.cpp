/*
 * Recolours a set of target objects to match a state: Normal, Press or Disable. Init applies the
 * starting look through StartColor, after which pointer events and the polling in Update choose
 * the state and SetOption passes it to each target. A target looks up its colour and effect units
 * for that state and applies them to the kind of component it names. Buttons and toggles differ:
 * they receive their colours once, as a colour block, and do the switching themselves.
 */
#include "ui/UIOption.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ContentsColorTBL.h"

namespace Zelt::UI {

namespace {

// Gives null both for an empty handle and for an object without a T, so callers need a single
// check.
template <typename T>
T* On(const engine::Handle<engine::GameObject>& target) {
    return target ? target->GetComponent<T>() : nullptr;
}

// The first unit of the state wins; later duplicates are ignored. The pointer refers into the list
// and is good only until the list changes.
template <typename T, typename S>
const T* FindState(const std::vector<T>& list, S state) {
    for (const T& unit : list) {
        if (unit.mState == state) return &unit;
    }
    return nullptr;
}

}  // namespace

engine::Color UIOption::ColorUnitData::color() const {
    if (!mUseID) return mColor;
    // An id of 0 or below gives white. In either case the alpha is then replaced by mAlpha out of
    // 255, so 51 gives 0.2; a unit with its own colour keeps that colour's alpha.
    engine::Color c = mID > 0 ? ContentsColorTBL::GetColor(mID) : engine::Color::white();
    c.a = static_cast<float>(mAlpha) / 255.0f;
    return c;
}

engine::Color UIOption::EffectUnitData::effectColor() const {
    return mUseID ? OptionRegister::GetColor(mID) : mColor;
}

engine::Vector2 UIOption::EffectUnitData::effectDistance() const {
    if (!mUseID) return mDist;
    const OptionRegister::EffectData* data = OptionRegister::GetEffect(mID);
    // An id the register does not know falls back to an offset of one unit each way.
    return data ? data->distance : engine::Vector2{1, 1};
}

bool UIOption::EffectUnitData::isGraphicAlpha() const {
    if (!mUseID) return mGraphicA;
    const OptionRegister::EffectData* data = OptionRegister::GetEffect(mID);
    return data && data->isGraphicAlpha;
}

void UIOption::EffectUnitData::Load() {
    if (!mUseID) return;
    const OptionRegister::EffectData* data = OptionRegister::GetEffect(mID);
    // Holds a copy of the register's entry, emptied when the id is unknown. A unit with its own
    // values returns above and leaves effectData as it was.
    effectData = data ? std::optional(*data) : std::nullopt;
}

const UIOption::ColorUnitData* UIOption::TargetUnit::FindColorUnit(State state) const {
    return FindState(mColor, state);
}

const UIOption::EffectUnitData* UIOption::TargetUnit::FindEffectUnit(State state) const {
    return FindState(mEffect, state);
}

void UIOption::TargetUnit::Apply(State state) {
    switch (mGraphics) {
        case Graphics::Image:
            ApplyColor(state, On<engine::Image>(mTarget));
            break;
        case Graphics::Text:
            ApplyTextEffect(state);
            ApplyColor(state, On<engine::Text>(mTarget));
            break;
        case Graphics::RawImage:
            ApplyColor(state, On<engine::RawImage>(mTarget));
            break;
        case Graphics::CanvasAlpha:
            ApplyCanvasAlpha(state);
            break;
        // Nothing to do per state: SetButtonAndToggle has already handed these their colours.
        case Graphics::Toggle:
        case Graphics::Button:
            break;
    }
}

bool UIOption::TargetUnit::ApplyColor(State state, engine::Graphic* graphic) {
    if (!mTarget) return false;
    const ColorUnitData* color = FindColorUnit(state);
    const EffectUnitData* effect = FindEffectUnit(state);
    if ((!color && !effect) || !graphic) return false;
    // The colour unit has priority. A state with only an effect unit lends the effect's colour to
    // the graphic, so such a text takes the same colour as its outline or shadow.
    graphic->SetColor(color ? color->color() : effect->effectColor());
    return true;
}

void UIOption::TargetUnit::ApplyTextEffect(State state) {
    if (!mTarget) return;
    const EffectUnitData* effect = FindEffectUnit(state);
    if (!effect) return;
    engine::Shadow* shadow = nullptr;
    switch (effect->mEffectType) {
        case TextEffect::Outline:
            shadow = engine::Outline::Ensure(mTarget.get());
            break;
        case TextEffect::Shadow:
            shadow = engine::Shadow::Ensure(mTarget.get());
            break;
        // Switches off both kinds where present and returns, because shadow is still null here and
        // is dereferenced below.
        case TextEffect::None:
            if (auto* outline = engine::Outline::On(mTarget.get())) outline->SetEnabled(false);
            if (auto* plain = engine::Shadow::On(mTarget.get())) plain->SetEnabled(false);
            return;
    }
    shadow->SetEnabled(true);
    shadow->effectColor = effect->effectColor();
    shadow->effectDistance = effect->effectDistance();
    shadow->useGraphicAlpha = effect->isGraphicAlpha();
}

bool UIOption::TargetUnit::ApplyCanvasAlpha(State state) {
    const ColorUnitData* color = FindColorUnit(state);
    const EffectUnitData* effect = color ? nullptr : FindEffectUnit(state);
    auto* group = On<engine::CanvasGroup>(mTarget);
    if ((!color && !effect) || !group) return false;
    // Only the alpha of the chosen colour is used. A colour unit using an id with mAlpha 128 sets
    // the group to about 0.5, whatever its red, green and blue.
    group->SetAlpha(color ? color->color().a : effect->effectColor().a);
    return true;
}

void UIOption::TargetUnit::SetButtonAndToggle() {
    if (mGraphics == Graphics::Button) ApplyBlock(On<engine::Button>(mTarget));
    if (mGraphics == Graphics::Toggle) ApplyBlock(On<engine::Toggle>(mTarget));
}

void UIOption::TargetUnit::ApplyBlock(engine::Component* component) {
    auto* selectable = dynamic_cast<engine::Selectable*>(component);
    if (!selectable) return;
    // Starts from the component's current block, so entries for states without a colour unit, and
    // the rest of the block, keep their values.
    engine::Selectable::ColorBlock block = selectable->colors();
    if (const ColorUnitData* normal = FindColorUnit(State::Normal)) {
        block.normalColor = normal->color();
        // There is no highlight state among the units used here, so a highlighted control looks
        // the same as a normal one.
        block.highlightedColor = normal->color();
    }
    if (const ColorUnitData* press = FindColorUnit(State::Press)) block.pressedColor = press->color();
    if (const ColorUnitData* disable = FindColorUnit(State::Disable)) block.disabledColor = disable->color();
    selectable->SetColors(block);
}

void UIOption::Init() {
    if (mInit) return;
    // Set before the work starts, so a nested Init returns at once. StartColor can still be called
    // directly to apply the look again.
    mInit = true;
    StartColor();
}

void UIOption::StartColor() {
    for (TargetUnit& target : mTargets) target.SetButtonAndToggle();
    if (!mLookedUp) {
        mLookedUp = true;
        mButton = GetComponent<engine::Button>();
        mToggle = GetComponent<engine::Toggle>();
    }
    // Records the current value so that the first Update sees no change. With both a button and a
    // toggle, the toggle is read last and decides, as in Update.
    if (mButton) mParentEnable = mButton->interactable();
    if (mToggle) mParentEnable = mToggle->interactable();
    // Disable needs both mIsInteractable and a parent that is off; with mIsInteractable false the
    // look starts as Normal regardless.
    SetOption(!mIsInteractable || mParentEnable ? State::Normal : State::Disable);
}

void UIOption::SetOption(State state) {
    for (TargetUnit& target : mTargets) target.Apply(state);
}

void UIOption::SetOption(int index, State state) {
    if (index >= 0 && index < static_cast<int>(mTargets.size()))
        mTargets[static_cast<size_t>(index)].Apply(state);
}

void UIOption::OnDisableSelectable(bool bEnable) {
    if (mIsInteractable) SetOption(bEnable ? State::Normal : State::Disable);
}

// Polls the button or toggle and acts only on a change. When interactable goes from true to false,
// one call applies Disable, and later updates stop at the comparison until it turns true again.
// Without either component it does nothing.
void UIOption::Update() {
    if (!mButton && !mToggle) return;
    bool enable = true;
    if (mButton) enable = mButton->interactable();
    if (mToggle) enable = mToggle->interactable();
    if (enable == mParentEnable) return;
    mParentEnable = enable;
    OnDisableSelectable(enable);
}

// An object without a button passes on mIsInteractable alone.
bool UIOption::PressAllowed() const { return mIsInteractable && (!mButton || mButton->interactable()); }

void UIOption::OnPointerDown(engine::PointerEventData&) {
    if (PressAllowed()) SetOption(State::Press);
}

void UIOption::OnPointerUp(engine::PointerEventData&) {
    // The check is made again at release, so a button turned off while held down does not go back
    // to Normal here.
    if (PressAllowed()) SetOption(State::Normal);
}

// The strings name the settings for the visitor and are not always the member names: mDist is
// "dist" and mGraphicA is "graphicAlpha". effectData is not visited, since Load derives it from
// the id.
void UIOption::Fields(engine::FieldVisitor& v) {
    v.Field("isInteractable", mIsInteractable);
    v.List("targets", mTargets, [](engine::FieldVisitor& t, TargetUnit& target) {
        t.Ref("target", target.mTarget);
        t.Enum("graphics", target.mGraphics, GraphicsNames);
        t.List("colors", target.mColor, [](engine::FieldVisitor& c, ColorUnitData& unit) {
            c.Field("useID", unit.mUseID);
            c.Enum("state", unit.mState, StateNames);
            c.Field("color", unit.mColor);
            c.Field("id", unit.mID);
            c.Field("alpha", unit.mAlpha);
        });
        t.List("effects", target.mEffect, [](engine::FieldVisitor& e, EffectUnitData& unit) {
            e.Field("useID", unit.mUseID);
            e.Enum("state", unit.mState, StateNames);
            e.Enum("effectType", unit.mEffectType, TextEffectNames);
            e.Field("color", unit.mColor);
            e.Field("id", unit.mID);
            e.Field("dist", unit.mDist);
            e.Field("graphicAlpha", unit.mGraphicA);
        });
    });
}

}  // namespace Zelt::UI
