#include "match/presentation/SmoothLookAt.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "match/presentation/SmoothTimer.h"

void SmoothLookAt::SetTarget(engine::GameObject* go) { target = go ? go->transform() : nullptr; }

void SmoothLookAt::LateUpdate() {
    // Most frames it follows nothing: the target answers before the match is asked about a pause.
    if (!target || SmoothTimer::MatchPaused()) return;
    const engine::Vector3 point = target->position() + offset;
    engine::Transform* self = transform();
    if (!smooth) {
        self->LookAt(point);
        return;
    }
    const engine::Vector3 toward = point - self->position();
    if (toward.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(toward);
    self->SetRotation(engine::Quaternion::Slerp(self->rotation(), look, engine::Time::deltaTime() * damping));
}
