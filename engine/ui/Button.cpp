/*
 * Turns pointer clicks and presses from code into one onClick event, behind the same active and
 * interactable test.
 */
#include "engine/ui/Button.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("onClick", onClick_);
}

}  // namespace engine
