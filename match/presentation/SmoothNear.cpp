/*
 * Animates the near clip distance on the shared timer, using the camera that Awake finds on the
 * same object.
 */
#include "match/presentation/SmoothNear.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"

void SmoothNear::Awake() {
    SmoothTimer::Awake();
    camera = gameObject()->GetComponent<engine::Camera>();
}

void SmoothNear::Set(float from, float to, float delayTime, float durationTime) {
    // Returns before anything is stored, so neither the ends nor the clock change.
    if (!camera) return;
    orig = from;
    target = to;
    Run(delayTime, durationTime);
}

bool SmoothNear::HasTarget() const { return static_cast<bool>(camera); }

void SmoothNear::FixedUpdate() {
    float blend = 0.0f;
    if (Advance(blend)) camera->nearClipPlane = engine::Mathf::LerpUnclamped(orig, target, blend);
}
