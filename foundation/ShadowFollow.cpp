/*
 * Follows the target's x and z at a fixed height, whatever the target's own height.
 */
#include "foundation/ShadowFollow.h"

void ShadowFollow::Update() {
    if (!TargetTransform) return;
    const engine::Vector3 target = TargetTransform->position();
    transform()->SetPosition({target.x, 0.005f, target.z});
}
