/*
 * Times a press with a delayed call by name: pointer down schedules LongPress, and pointer up or
 * exit cancels it while it is pending.
 */
#include "ui/LongPressEventTrigger.h"

#include "engine/FieldVisitor.h"

void LongPressEventTrigger::Awake() {
    RegisterMethod("LongPress", [this] { LongPress(); });
}

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData&) {
    // Cleared at the next press, not at release, so isLongPress still tells afterwards whether the
    // last press was long.
    isLongPress_ = false;
    Invoke("LongPress", pressTime);
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData&) { CancelInvoke("LongPress"); }

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData&) { CancelInvoke("LongPress"); }

void LongPressEventTrigger::LongPress() {
    isLongPress_ = true;
    onLongPress.Invoke();
    CancelInvoke("LongPress");
}

void LongPressEventTrigger::Fields(engine::FieldVisitor& v) {
    v.Field("onLongPress", onLongPress);
    v.Field("pressTime", pressTime);
}
