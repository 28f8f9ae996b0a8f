#pragma once
#include <vector>

#include "engine/Object.h"

namespace engine {

class AnimationClip;
class Component;
class GameObject;
struct AnimationEvent;

// Delivers clip events: calls the event's method by name, with the event, on every component of
// the animated object that has it, and logs an event no component receives. It keeps its list of
// receivers between events, so sending allocates nothing.
class AnimationEventSender {
  public:
    AnimationEventSender();
    void Send(GameObject& object, const AnimationEvent& event, const AnimationClip& clip);

  private:
    struct Receiver {
        Component* component;
        ObjectId id;
    };
    std::vector<Receiver> receivers_;
};

}  // namespace engine
