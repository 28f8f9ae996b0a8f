/*
 * Each frame copies x and z from the target's world position and leaves the object's own y as it
 * was.
 */
#include "foundation/FollowDisplay.h"

void FollowDisplay::Update() {
    if (!targetTranform) return;
    const engine::Vector3 target = targetTranform->position();
    transform()->SetPosition({target.x, transform()->position().y, target.z});
    if (isLockRotate) transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
}
