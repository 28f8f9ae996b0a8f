/*
 * Switches a game object off after a delay and then runs an optional callback once. Active finds
 * or adds the timer on the object, records the delay and schedules Inactive; Break runs Inactive
 * at once, and OnDisable withdraws the scheduled call.
 */
#include "foundation/InactiveTimer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

constexpr float MinSeconds = 0.001f;

}  // namespace

InactiveTimer::InactiveTimer() {
    RegisterMethod("Inactive", [this] { Inactive(); });
}

InactiveTimer* InactiveTimer::Take(engine::GameObject* go) {
    InactiveTimer* timer = nullptr;
    if (go) {
        timer = go->GetComponent<InactiveTimer>();
        if (!timer) timer = go->AddComponent<InactiveTimer>();
    }
    if (!timer) engine::Log::Error("[InactiveTimer] component add failed!!");
    return timer;
}

bool InactiveTimer::Active(engine::GameObject* go, float fTime, std::function<void()> onEvent,
                           bool cancelforce) {
    InactiveTimer* timer = Take(go);
    if (!timer) return false;
    if (cancelforce) timer->InvokingCancel();
    // The floor turns a delay of 0 or less into 0.001, since OnEnable schedules nothing unless
    // seconds is positive.
    timer->seconds = std::max(MinSeconds, fTime);
    timer->OnEnable();
    timer->onEvent = std::move(onEvent);
    return true;
}

bool InactiveTimer::Break(engine::GameObject* go) {
    InactiveTimer* timer = go ? go->GetComponent<InactiveTimer>() : nullptr;
    if (!timer) return false;
    timer->Inactive();
    return true;
}

void InactiveTimer::SetTime(engine::GameObject* go, float fTime) {
    if (InactiveTimer* timer = Take(go)) timer->seconds = std::max(MinSeconds, fTime);
}

void InactiveTimer::OnEnable() {
    if (seconds > 0.0f) Invoke("Inactive", seconds);
}

void InactiveTimer::OnDisable() { InvokingCancel(); }

void InactiveTimer::InvokingCancel() { CancelInvoke("Inactive"); }

void InactiveTimer::Inactive() {
    gameObject()->SetActive(false);
    if (!onEvent) return;
    // The callback is moved out and the field cleared before the call, so a callback that starts
    // the timer again does not have its new onEvent wiped.
    std::function<void()> callback = std::move(onEvent);
    onEvent = nullptr;
    callback();
}
