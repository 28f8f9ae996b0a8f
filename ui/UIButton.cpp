/*
 * Adds recolouring and a scale pop to the engine button. Normal and disabled colours follow the
 * state transitions, while pressed colours come from the pointer events, which also restore normal
 * on release. Each override runs the base handling first.
 */
#include "ui/UIButton.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI {

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // Tests whether the list exists at all; an existing empty list passes and simply recolours
    // nothing.
    if (!mColorOptions) return;
    for (const ColorOptions& option : *mColorOptions) {
        if (state == SelectionState::Normal) option.SetNormal();
        if (state == SelectionState::Disabled) option.SetDisabled();
    }
}

void UIButton::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    OnPress(SelectionState::Pressed);
}

void UIButton::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    OnPress(SelectionState::Normal);
}

void UIButton::OnPress(SelectionState state) {
    // A press or release on a non-interactable button changes nothing, so its disabled colours
    // stay.
    if (!IsInteractable() || !mColorOptions) return;
    for (const ColorOptions& option : *mColorOptions) {
        if (state == SelectionState::Normal) option.SetNormal();
        if (state == SelectionState::Pressed) option.SetPressed();
    }
    // Outside the loop, so the pop runs once per press or release, even with an empty option list.
    DoScale(state == SelectionState::Pressed ? 0.95f : 1.0f);
}

void UIButton::DoScale(float scale) {
    if (!mUseTween) return;
    engine::Tweens::Scale(transform(), {scale, scale, 1}, 0.1f).SetEase(engine::Ease::OutBack);
}

void UIButton::Fields(engine::FieldVisitor& v) {
    Button::Fields(v);
    // The list must exist before it is visited, since List takes a reference to the vector itself.
    if (!mColorOptions) mColorOptions.emplace();
    v.List("colorOptions", *mColorOptions, [](engine::FieldVisitor& item, ColorOptions& option) {
        item.Ref("target", option.mTarget);
        item.Record("normal", [&](engine::FieldVisitor& u) { option.mNormal.Fields(u); });
        item.Record("pressed", [&](engine::FieldVisitor& u) { option.mPressed.Fields(u); });
        item.Record("disable", [&](engine::FieldVisitor& u) { option.mDisable.Fields(u); });
    });
    v.Field("useTween", mUseTween);
}

}  // namespace Zelt::UI
