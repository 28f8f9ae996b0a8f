/*
 * Animates a camera's field of view between two values. Set stores both ends and starts the
 * inherited timer; each fixed step then applies the blend Advance hands back, if there is one.
 */
#include "match/presentation/SmoothFov.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"

void SmoothFov::Awake() {
    SmoothTimer::Awake();
    camera = gameObject()->GetComponent<engine::Camera>();
}

void SmoothFov::Set(float from, float to, float delayTime, float durationTime) {
    if (!camera) return;
    orig = from;
    target = to;
    Run(delayTime, durationTime);
}

bool SmoothFov::HasTarget() const { return static_cast<bool>(camera); }

void SmoothFov::FixedUpdate() {
    float blend = 0.0f;
    if (Advance(blend)) camera->fieldOfView = engine::Mathf::LerpUnclamped(orig, target, blend);
}

void SmoothFov::Set(float to, float delayTime, float durationTime) {
    // The start value is read now, not when the delay ends.
    if (camera) Set(camera->fieldOfView, to, delayTime, durationTime);
}
