/*
 * Manages a component's place on the frame phases, its methods callable by name, and its routines
 * and delayed calls, which are passed on to RoutineScheduler and DelayedCalls. Two bit sets govern
 * the phases: hooks_ loses a bit when a base hook is reached, and idle_ flips as the component
 * steps off a walk or returns to it. Named methods live in two maps, one for each signature, which
 * registration keeps free of shared names.
 */
#include "engine/Component.h"

#include "engine/AnimationEvent.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// Leaves the world here so that no phase list goes on pointing at a destroyed component.
Component::~Component() { World::Leave(this); }

void Component::Update() {
    hooks_ &= static_cast<uint8_t>(~(1u << World::Updating));
    World::Leave(this, World::Updating);
}

void Component::LateUpdate() {
    hooks_ &= static_cast<uint8_t>(~(1u << World::LateUpdating));
    World::Leave(this, World::LateUpdating);
}

void Component::FixedUpdate() {
    hooks_ &= static_cast<uint8_t>(~(1u << World::FixedUpdating));
    World::Leave(this, World::FixedUpdating);
}

void Component::SitOut(World::Phase phase, bool idle) {
    const auto bit = static_cast<uint8_t>(1u << phase);
    // Asking for the state already held does nothing, so callers may repeat themselves freely. It
    // also means the XOR below is sure to flip the bit the right way: for phase 1 the bit is 2,
    // and idle_ goes from 0 to 2 and back.
    if (idle == ((idle_ & bit) != 0)) return;
    idle_ ^= bit;
    if (idle)
        World::Leave(this, phase);
    else if (enableCalled_)
        World::Enter(this);
}

// Usable only once the component is attached, as gameObject_ is null until then; the same goes for
// name() and FindSibling.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void* Component::FindSibling(const void* typeKey, void* (*as)(Component*)) const {
    return gameObject_->FindComponent(typeKey, as);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::EnabledChanged(this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a routine.
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("[Engine] routine not started: \"{}\" is inactive", name());
        return Coroutine();
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) { RoutineScheduler::Stop(coroutine); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // The name is dropped from the other map first. CallMethod looks in methods_ before
    // eventMethods_, so a leftover plain method would hide a newly registered event method.
    if (auto it = eventMethods_.find(name); it != eventMethods_.end()) eventMethods_.erase(it);
    methods_[std::move(name)] = std::move(method);
}

void Component::RegisterMethod(std::string name, std::function<void(const AnimationEvent&)> method) {
    if (auto it = methods_.find(name); it != methods_.end()) methods_.erase(it);
    eventMethods_[std::move(name)] = std::move(method);
}

// A name registered with an empty function counts as present here, though CallMethod returns false
// for it.
bool Component::HasMethod(std::string_view name) const {
    return methods_.find(name) != methods_.end() || eventMethods_.find(name) != eventMethods_.end();
}

bool Component::CallMethod(std::string_view name) { return CallMethod(name, AnimationEvent{}); }

bool Component::CallMethod(std::string_view name, const AnimationEvent& event) {
    // A copy: the method may re-register itself.
    if (auto it = methods_.find(name); it != methods_.end() && it->second) {
        auto method = it->second;
        method();
        return true;
    }
    if (auto it = eventMethods_.find(name); it != eventMethods_.end() && it->second) {
        auto method = it->second;
        method(event);
        return true;
    }
    return false;
}

// A single call is passed on as a repeating one with a rate of 0.
void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0.0f); }

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    // The name is checked when the call is scheduled, so a method must be registered before it is
    // invoked, and a wrong name is logged at once.
    if (!HasMethod(method)) {
        Log::Error("[Engine] Trying to Invoke method: {}.{} couldn't be called.", name(), method);
        return;
    }
    DelayedCalls::Invoke(this, method, delay, repeatRate);
}

void Component::CancelInvoke() { DelayedCalls::CancelAll(this); }
void Component::CancelInvoke(std::string_view method) { DelayedCalls::Cancel(this, method); }
bool Component::IsInvoking() const { return DelayedCalls::IsPending(this); }
bool Component::IsInvoking(std::string_view method) const { return DelayedCalls::IsPending(this, method); }

}  // namespace engine
