/*
 * Adds the timed event to the shared clip when the component awakes, and sends its call on to the
 * listeners.
 */
#include "match/characters/AnimationEventHandler.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

void AnimationEventHandler::Awake() {
    // Registered before the early returns, so a handler that finds its event already on the clip
    // can still be called.
    RegisterMethod("OnEvent", [this] { OnEvent(); });
    animation = gameObject()->GetComponent<engine::Animation>();
    if (!animation) return;
    std::shared_ptr<engine::AnimationClip> clip = animation->defaultClip();
    if (!clip) return;
    for (const engine::AnimationEvent& event : clip->events())
        if (event.intParameter == groupNo) return;
    engine::AnimationEvent event;
    event.functionName = "OnEvent";
    event.intParameter = groupNo;
    // An eventTime of 0.5 on a clip of 1.2 seconds fires at 0.6.
    event.time = eventTime * clip->length();
    clip->AddEvent(std::move(event));
}

void AnimationEventHandler::Fields(engine::FieldVisitor& v) {
    v.Field("aniEvent", aniEvent);
    v.Field("eventTime", eventTime);
    v.Field("groupNo", groupNo);
}
