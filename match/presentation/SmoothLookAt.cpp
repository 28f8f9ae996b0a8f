/*
 * Turns its object toward a followed transform after each frame. SetTarget switches the late
 * update on or off; LateUpdate adds the offset to the target's position and either snaps to that
 * point or eases toward it.
 */
#include "match/presentation/SmoothLookAt.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "match/presentation/SmoothTimer.h"

void SmoothLookAt::Awake() { SetLateUpdating(false); }

void SmoothLookAt::SetTarget(engine::GameObject* go) {
    target = go ? go->transform() : nullptr;
    // Only the picture reads where the camera faces: where no frames are drawn it is not turned.
    SetLateUpdating(target && engine::Screen::framesDrawn());
}

void SmoothLookAt::LateUpdate() {
    if (!target || SmoothTimer::MatchPaused()) return;
    const engine::Vector3 point = target->position() + offset;
    engine::Transform* self = transform();
    if (!smooth) {
        self->LookAt(point);
        return;
    }
    const engine::Vector3 toward = point - self->position();
    // An object standing exactly on the point has no direction to look in, so it keeps its
    // rotation.
    if (toward.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(toward);
    // With a frame of 0.02 s and damping 3 the blend is 0.06 of the remaining turn.
    self->SetRotation(engine::Quaternion::Slerp(self->rotation(), look, engine::Time::deltaTime() * damping));
}
