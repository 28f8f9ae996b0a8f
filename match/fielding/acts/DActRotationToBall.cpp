/*
 * Turns a transform toward the ball inside a time window. Setup arms the window, Update calls
 * OnStart on its first step within it, and later steps blend between the two stored facings until
 * the end facing is applied.
 */
#include "match/fielding/acts/DActRotationToBall.h"

#include <algorithm>

namespace Zelt::Mechanism {

void DActRotationToBall::Setup(engine::Transform* target, float start, float duration) {
    targetTransform = target;
    fStartTime = start;
    fTargetTime = start + duration;
}

void DActRotationToBall::OnStart(engine::Quaternion end) {
    engine::Transform* t = targetTransform.get();
    if (!t) return;
    qStart = engine::Quaternion::LookRotation(t->forward());
    t->SetRotation(qStart);
    qEnd = end;
    SetStart(true);
}

void DActRotationToBall::Update(float CurTime, engine::Vector3 BallPos) {
    engine::Transform* t = targetTransform.get();
    if (!t) return;
    // A positive fStartTime marks an armed turn. Finishing sets it to -1, which keeps this test
    // from starting the same turn again.
    if (fStartTime > 0 && !Start() && fStartTime <= CurTime && CurTime <= fTargetTime) {
        engine::Vector3 toBall = BallPos - t->position();
        OnStart(engine::Quaternion::LookRotation(engine::Vector3(toBall.x, 0, toBall.z)));
    }
    if (!Start()) return;
    float span = fTargetTime - fStartTime;
    float a = span > 0 ? (CurTime - fStartTime) / span : 1.0f;
    t->SetRotation(engine::Quaternion::Lerp(qStart, qEnd, std::min(a, 1.0f)));
    if (CurTime > fTargetTime) {
        t->SetRotation(qEnd);
        fStartTime = -1;
        SetStart(false);
    }
}

}  // namespace Zelt::Mechanism
