/*
 * Works in two passes, first listing the object's components with their ids, then looking each up
 * again just before its turn, as an earlier handler may have destroyed it.
 */
#include "engine/animation/AnimationEventSender.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

AnimationEventSender::AnimationEventSender() { receivers_.reserve(16); }

void AnimationEventSender::Send(GameObject& object, const AnimationEvent& event, const AnimationClip& clip) {
    // A snapshot: a handler may add or destroy components.
    receivers_.clear();
    for (const auto& c : object.components()) receivers_.push_back({c.get(), c->id()});
    bool received = false;
    for (const Receiver& r : receivers_) {
        // The lookup by id comes first: the stored pointer may dangle by now, so it is only
        // compared until the id proves it live.
        if (Object::Find(r.id) != r.component || r.component->destroyRequested()) continue;
        if (r.component->HasMethod(event.functionName)) {
            received = true;
            r.component->CallMethod(event.functionName, event);
        }
    }
    // Components skipped above do not count, so an object whose only receiver was destroyed is
    // logged too.
    if (!received) {
        Log::Error(
            "[Animation] \"{}\": no component has the method \"{}\" of the event at {} s of clip \"{}\"",
            object.name(), event.functionName, event.time, clip.name());
    }
}

}  // namespace engine
