#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// Hides its object after a delay (scaled time, through the by-name delayed call "Inactive"), then
// runs a one-shot callback. Hiding disables the component, which cancels every other pending
// call, so the first call to fire wins. Showing the object again starts a new countdown.
class InactiveTimer : public engine::Component {
  public:
    InactiveTimer();

    // Takes or adds the component of go; with cancelforce, cancels pending calls first; sets the
    // delay (at least 0.001 s), schedules the hiding and replaces the callback. False, with
    // "[InactiveTimer] component add failed!!", when go is null.
    static bool Active(engine::GameObject* go, float fTime, std::function<void()> onEvent, bool cancelforce);
    // Hides go at once and runs its callback; false when go has no timer.
    static bool Break(engine::GameObject* go);
    // Sets the delay (at least 0.001 s) for the next enable, scheduling nothing.
    static void SetTime(engine::GameObject* go, float fTime);

    // The enable and disable steps; screens call them to restart or stop the countdown.
    void OnEnable() override;
    void OnDisable() override;
    // Cancels every pending "Inactive" call of this component.
    void InvokingCancel();
    // Hides the object, then runs and clears the callback (which may set a new one).
    void Inactive();

    std::function<void()> onEvent;
    float seconds = 0.0f;

  private:
    static InactiveTimer* Take(engine::GameObject* go);
};
