#pragma once
#include <functional>
#include <memory>

#include "ui/Joystick_N.h"

// The stick's input without a picture: a finger's drag inside the logic's input area (empty until
// the owner gives it one) is reported as begin, move and end.
class TouchUI {
  public:
    TouchUI();
    TouchUI(const TouchUI&) = delete;
    TouchUI& operator=(const TouchUI&) = delete;

    // The stick and the owner's listeners both forget their callbacks.
    void Clear();
    // Reads this frame's touches.
    void OnUpdate();

    bool isEnable() const { return joystick->options.isAvailable; }
    bool isDraging() const { return joystick->caches.isDragStart; }

    std::unique_ptr<Joystick_N> joystick;
    std::function<void(const Joystick_N::Result&)> onBeginEvent, onMoveEvent, onEndEvent;
};
