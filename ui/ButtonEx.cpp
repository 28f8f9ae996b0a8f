/*
 * Uses a delayed call, started at pointer down, to tell a long press from a click. isHold is the
 * shared state: pointer down clears it, the delayed call sets it, and while it is set, click, up
 * and exit only clear the visual state and never reach the base button.
 */
#include "ui/ButtonEx.h"

#include "engine/FieldVisitor.h"

void ButtonEx::Awake() {
    Button::Awake();
    RegisterMethod("OnLongPress", [this] { OnLongPress(); });
}

void ButtonEx::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    isHold = false;
    // With the default mPressTime of 1.0, a release after 0.4 seconds cancels this call and the
    // press stays a click.
    Invoke("OnLongPress", mPressTime);
}

void ButtonEx::OnLongPress() {
    isHold = true;
    CancelInvoke("OnLongPress");
    mOnLongPress.Invoke();
}

void ButtonEx::OnPointerClick(engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    Button::OnPointerClick(eventData);
    CancelInvoke("OnLongPress");
}

void ButtonEx::OnPointerUp(engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    Button::OnPointerUp(eventData);
    CancelInvoke("OnLongPress");
}

void ButtonEx::OnPointerExit(engine::PointerEventData& eventData) {
    if (isHold) {
        InstantClearState();
        return;
    }
    Button::OnPointerUp(eventData);
    CancelInvoke("OnLongPress");
}

void ButtonEx::Fields(engine::FieldVisitor& v) {
    Button::Fields(v);
    v.Field("onLongPress", mOnLongPress);
    v.Field("pressTime", mPressTime);
}
