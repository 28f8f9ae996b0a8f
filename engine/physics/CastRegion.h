#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriangleBvh.h"

namespace engine {

class Collider;

// A broad phase for a run of casts that stay inside one region: the colliders on `layerMask`
// with a triangle near the region are gathered once, and every cast through the region tries
// those alone. Its answers are Physics::Raycast's, hit for hit: a cast that leaves the region, a region
// that meets more colliders than it keeps, or colliders that joined, left, moved or changed layer
// since it was made send the cast to Physics::Raycast. Allocates nothing.
class CastRegion {
  public:
    static constexpr int kMaxColliders = 16;

    CastRegion(const Bounds& region, int layerMask);
    // A region inside `outer`, on its layers, takes its colliders from those `outer` gathered.
    CastRegion(const CastRegion& outer, const Bounds& region);

    // No collider can be met by a cast inside the region.
    bool empty() const;
    // Every collider a cast inside the region can meet; none when the region cannot tell (it met
    // more than it keeps, or the colliders changed since).
    std::optional<std::span<Collider* const>> colliders() const;

    // Physics::Raycast's answer for the same cast on the region's layers.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const;

  private:
    friend class Physics;
    bool Holds(Vector3 origin, Vector3 end) const;

    Bounds region_;
    int layerMask_;
    uint64_t version_ = 0, layersVersion_ = 0;
    std::array<Collider*, kMaxColliders> colliders_{};
    int count_ = 0;
    bool overflow_ = false;
};

}  // namespace engine
