/*
 * Glides the object's world position along a straight line, one fixed step at a time, by the blend
 * the timer hands out.
 */
#include "match/presentation/SmoothMove.h"

#include "engine/Transform.h"

void SmoothMove::Set(engine::Vector3 from, engine::Vector3 to, float delayTime, float durationTime) {
    orig = from;
    target = to;
    Run(delayTime, durationTime);
}

void SmoothMove::Set(engine::Vector3 to, float delayTime, float durationTime) {
    // The start is captured before the delay, so a shift during it is overwritten.
    Set(transform()->position(), to, delayTime, durationTime);
}

bool SmoothMove::HasTarget() const { return true; }

void SmoothMove::FixedUpdate() {
    float blend = 0.0f;
    if (Advance(blend)) transform()->SetPosition(engine::Vector3::LerpUnclamped(orig, target, blend));
}
