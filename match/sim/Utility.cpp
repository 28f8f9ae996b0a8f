/*
 * Base positions are fixed constants, while the floor test makes two collision queries on one
 * layer, the second only when the first finds the path clear.
 */
#include "match/sim/Utility.h"

#include "engine/physics/Physics.h"
#include "match/ball/BallPhysicsUtil.h"

namespace Zelt::Mechanism {

engine::Vector3 Utility::GetBasePos(MBaseType nBase) {
    switch (nBase) {
        case MBaseType::Base1:
            return {19.1f, 0.0f, 19.4f};
        case MBaseType::Base2:
            return {0.0f, 0.0f, 38.5f};
        case MBaseType::Base3:
            return {-19.1f, 0.0f, 19.4f};
        default:
            return {};
    }
}

bool Utility::IsFloor(engine::Vector3 pos) {
    const int mask = BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision);
    engine::RaycastHit hit;
    if (engine::Physics::Linecast({0.0f, 0.2f, 65.0f}, {pos.x, 0.2f, pos.z}, hit, mask)) return false;
    // The ray starts at height 10 and the line runs at 0.2, so pos.y never affects the answer.
    return !engine::Physics::Raycast({pos.x, 10.0f, pos.z}, engine::Vector3::down(), hit, INFINITY, mask);
}

}  // namespace Zelt::Mechanism
