/*
 * Relays the stick's three reports to the owner's listeners, testing each listener when its report
 * arrives, so they may be set late or left empty.
 */
#include "ui/TouchUI.h"

TouchUI::TouchUI() : joystick(std::make_unique<Joystick_N>()) {
    joystick->Init({});
    // The lambdas hold this object's address, which stays right because copying is deleted.
    joystick->onBegin = [this](const Joystick_N::Result& r) {
        if (onBeginEvent) onBeginEvent(r);
    };
    joystick->onMove = [this](const Joystick_N::Result& r) {
        if (onMoveEvent) onMoveEvent(r);
    };
    joystick->onEnd = [this](const Joystick_N::Result& r) {
        if (onEndEvent) onEndEvent(r);
    };
}

void TouchUI::Clear() {
    joystick->Clear();
    onBeginEvent = onMoveEvent = onEndEvent = nullptr;
}

void TouchUI::OnUpdate() { joystick->OnUpdate(); }
