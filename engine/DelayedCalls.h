#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Component;
class Object;

// Delayed work bound to its owner: calls of a component's named method after a delay (scaled
// time), and delayed destroys. Destroying the owner cancels its calls.
class DelayedCalls {
  public:
    static void Invoke(Component* owner, std::string_view method, float delay, float repeatRate);
    static void Schedule(Object* toDestroy, float delay);
    static void Cancel(const Component* owner, std::string_view method);
    static void CancelAll(const Component* owner);
    static bool IsPending(const Component* owner, std::string_view method);
    static bool IsPending(const Component* owner);
    // The scaled tick at which the earliest pending call falls due; none when nothing is pending.
    static std::optional<int64_t> NextDueTicks();
    // Runs the calls that are due, in the order they fall due; calls made now wait for the next tick.
    static void Tick();
};

}  // namespace engine
