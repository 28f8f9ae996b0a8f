#include "engine/Component.h"

#include "engine/DelayedCalls.h"
#include "engine/Log.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::EnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("[Engine] routine not started: \"{}\" is inactive", name());
        return Coroutine();
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) { RoutineScheduler::Stop(coroutine); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    methods_[std::move(name)] = std::move(method);
}

bool Component::HasMethod(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool Component::CallMethod(std::string_view name) {
    auto it = methods_.find(name);
    if (it == methods_.end() || !it->second) return false;
    auto method = it->second;  // the method may re-register itself
    method();
    return true;
}

void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0.0f); }

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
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
