/*
 * Interpolates a world point and turns the object to face it.
 */
#include "match/presentation/SmoothPositionLook.h"

#include "engine/Transform.h"

void SmoothPositionLook::Set(engine::Vector3 from, engine::Vector3 to, float delayTime, float durationTime) {
    orig = from;
    target = to;
    Run(delayTime, durationTime);
}

bool SmoothPositionLook::HasTarget() const { return true; }

void SmoothPositionLook::FixedUpdate() {
    float blend = 0.0f;
    // The angle is taken from the object's current position, so moving the object changes it too.
    if (Advance(blend)) transform()->LookAt(engine::Vector3::LerpUnclamped(orig, target, blend));
}
