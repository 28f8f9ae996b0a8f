/*
 * Gathers the colliders near a region once, at construction, so that later casts need not search
 * them all. The constructors pass the new object to Physics::Gather, and the queries ask
 * Physics::Current whether what was gathered still holds before they rely on it.
 */
#include "engine/physics/CastRegion.h"

#include "engine/physics/Physics.h"

namespace engine {

CastRegion::CastRegion(const Bounds& region, int layerMask) : region_(region), layerMask_(layerMask) {
    Physics::Gather(*this);
}

CastRegion::CastRegion(const CastRegion& outer, const Bounds& region)
    : region_(region), layerMask_(outer.layerMask_) {
    Physics::Gather(*this, &outer);
}

// False also covers "cannot tell": an overflowed or outdated region is not reported as empty.
bool CastRegion::empty() const { return !overflow_ && count_ == 0 && Physics::Current(*this); }

std::optional<std::span<Collider* const>> CastRegion::colliders() const {
    if (overflow_ || !Physics::Current(*this)) return std::nullopt;
    return std::span<Collider* const>(colliders_.data(), static_cast<size_t>(count_));
}

bool CastRegion::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const {
    return Physics::RegionRaycast(*this, origin, direction, hit, maxDistance);
}

bool CastRegion::Holds(Vector3 origin, Vector3 end) const {
    // The region is a box, so a segment lies inside it exactly when its two extreme corners do.
    const Vector3 lo = Vector3::Min(origin, end), hi = Vector3::Max(origin, end);
    // Written so that a coordinate that is not a number holds nowhere.
    return lo.x >= region_.min.x && lo.y >= region_.min.y && lo.z >= region_.min.z && hi.x <= region_.max.x &&
           hi.y <= region_.max.y && hi.z <= region_.max.z;
}

}  // namespace engine
