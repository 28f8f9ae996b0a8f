/*
 * Turns pointer, selection and interactability changes into one visible state on a target graphic.
 * Handlers only update the three flags isPointerInside_, isPointerDown_ and hasSelection_, then
 * call EvaluateAndTransitionToSelectionState, which derives the state through
 * currentSelectionState and hands it to DoStateTransition. The state itself is not stored, so it
 * cannot disagree with the flags. Enabling, disabling and InstantClearState call DoStateTransition
 * directly and skip the fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Color Selectable::ColorBlock::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal:
            return normalColor;
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
    }
    // Reached only by a value outside the enumerators.
    return normalColor;
}

void Selectable::Awake() {
    // An assigned graphic wins; the lookup on the own object is just a fallback.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A control that can no longer be used must not remain the selected object. The flag is
    // written before this test because IsInteractable reads it.
    if (!IsInteractable() && EventSystem::current() &&
        EventSystem::current()->currentSelectedGameObject() == gameObject()) {
        EventSystem::current()->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransitionToSelectionState();
}

// Null when there is no target graphic or it is not an Image, in which case a sprite swap shows
// nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

// The order of the tests is the priority. After a click, with the pointer still over the control,
// both hasSelection_ and isPointerInside_ are set and the result is Selected, not Highlighted.
// Pressed does not need the pointer to be inside, so it holds while the pointer is dragged off.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject()->activeInHierarchy()) return;
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            if (Graphic* g = targetGraphic()) {
                // A duration of zero applies the tint at once.
                g->CrossFadeColor(colors_.Of(state) * colors_.colorMultiplier,
                                  instant ? 0.0f : colors_.fadeDuration, true, true);
            }
            break;
        case Transition::SpriteSwap:
            if (Image* img = image()) {
                // Sprites change immediately, so instant has no effect here. A state without a
                // sprite passes null, just as Normal does.
                switch (state) {
                    case SelectionState::Highlighted:
                        img->SetOverrideSprite(spriteState_.highlightedSprite);
                        break;
                    case SelectionState::Pressed:
                        img->SetOverrideSprite(spriteState_.pressedSprite);
                        break;
                    case SelectionState::Selected:
                        img->SetOverrideSprite(spriteState_.selectedSprite);
                        break;
                    case SelectionState::Disabled:
                        img->SetOverrideSprite(spriteState_.disabledSprite);
                        break;
                    case SelectionState::Normal:
                        img->SetOverrideSprite(nullptr);
                        break;
                }
            }
            break;
    }
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // While inactive, the handlers still record their flags but nothing is shown; OnEnable
    // displays the resulting state later.
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), instant);
}

// Also clears the selection flag, without changing the event system's selected object. The state
// is derived again, so a control that is not interactable shows Disabled, not Normal.
void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

void Selectable::OnEnable() { DoStateTransition(currentSelectionState(), true); }

void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Calls DoStateTransition directly because the evaluating method returns early for an inactive
    // control. This takes the tint or sprite back to Normal when only the component is disabled.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Select() {
    // Without a current event system this does nothing.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Recorded even when the control is not interactable; if it becomes so while the pointer is
    // held, the next evaluation gives Pressed.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // With the press gone, the state falls back to Selected, Highlighted or Normal, depending on
    // the other flags.
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

// Visits the members directly, without the setters, so no transition runs here. TransitionNames
// must keep the order of the Transition enumerators.
void Selectable::Fields(FieldVisitor& v) {
    v.Field("interactable", interactable_);
    v.Enum("transition", transition_, TransitionNames);
    v.Record("colors", [this](FieldVisitor& c) {
        c.Field("normalColor", colors_.normalColor);
        c.Field("highlightedColor", colors_.highlightedColor);
        c.Field("pressedColor", colors_.pressedColor);
        c.Field("selectedColor", colors_.selectedColor);
        c.Field("disabledColor", colors_.disabledColor);
        c.Field("colorMultiplier", colors_.colorMultiplier);
        c.Field("fadeDuration", colors_.fadeDuration);
    });
    v.Record("spriteState", [this](FieldVisitor& s) {
        s.Field("highlightedSprite", spriteState_.highlightedSprite);
        s.Field("pressedSprite", spriteState_.pressedSprite);
        s.Field("selectedSprite", spriteState_.selectedSprite);
        s.Field("disabledSprite", spriteState_.disabledSprite);
    });
    v.Ref("targetGraphic", targetGraphic_);
}

}  // namespace engine
