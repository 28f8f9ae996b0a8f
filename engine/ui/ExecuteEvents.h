#pragma once
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;

// Sends UI events to components by handler interface. Only active, enabled components take
// events; components are walked as a snapshot, so a handler may add or destroy others.
class ExecuteEvents {
  public:
    template <typename Handler>
    static bool CanHandle(const GameObject* object) {
        if (!object) return false;
        for (const auto& c : object->components()) {
            if (dynamic_cast<Handler*>(c.get()) && Takes(c.get())) return true;
        }
        return false;
    }

    // The first object from this one upwards with a component taking the event, or null.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->parentObject()) {
            if (CanHandle<Handler>(o)) return o;
        }
        return nullptr;
    }

    // Calls fn(handler) on each component of the object taking the event; true when any did.
    template <typename Handler, typename Fn>
    static bool Execute(GameObject* object, Fn&& fn) {
        if (!object) return false;
        std::vector<Handle<Component>> snapshot;
        for (const auto& c : object->components()) {
            if (dynamic_cast<Handler*>(c.get())) snapshot.emplace_back(c.get());
        }
        bool handled = false;
        for (const auto& h : snapshot) {
            Component* c = h.get();
            if (!c || !Takes(c)) continue;
            fn(*dynamic_cast<Handler*>(c));
            handled = true;
        }
        return handled;
    }

    // Execute on the event's handler object (GetEventHandler); returns that object, or null.
    template <typename Handler, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, fn);
        return target;
    }

  private:
    static bool Takes(const Component* c) { return !c->destroyRequested() && c->isActiveAndEnabled(); }
};

}  // namespace engine
