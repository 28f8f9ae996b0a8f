/*
 * Moves its object along with a target every frame while leaving its height alone.
 */
#include "screens/match/HUDFollow.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

void HUDFollow::Update() {
    if (!targetTranform) return;
    const engine::Vector3 target = targetTranform->position();
    engine::Transform& self = *transform();
    // A target at (3, 5, 7) puts an object of height 2 at (3, 2, 7).
    self.SetPosition({target.x, self.position().y, target.z});
}

void HUDFollow::Fields(engine::FieldVisitor& v) { v.Ref("targetTranform", targetTranform); }
