#pragma once
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CastRegion;
class Collider;

// Queries against the enabled static colliders. Every cast reports the closest hit among the
// colliders whose object's layer bit is set in `layerMask`; casts allocate nothing.
class Physics {
  public:
    static constexpr int kAllLayers = -1;

    // A ray from origin along direction (need not be unit), at most maxDistance long.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = INFINITY,
                        int layerMask = kAllLayers);
    // The segment from start to end.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kAllLayers);
    // A sphere of `radius` swept from origin along direction; colliders it overlaps at the start
    // are not reported.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = INFINITY, int layerMask = kAllLayers);

    // Where Raycast(origin, Vector3::down(), hit, maxDistance, layerMask) meets, as hit.point.y: the
    // same height, from a grid of the triangles on those layers built at the first such cast after
    // the colliders or layers change. For the ground under the players, which keeps its shape.
    static bool HeightBelow(Vector3 origin, float maxDistance, int layerMask, float& height);

    // True when Linecast(origin, end, hit, layerMask) is sure to meet nothing, for a segment level
    // from an origin asked again and again: from the clear reach around that origin in each
    // direction, worked out at the first such ask after the colliders or layers change. False says
    // only that it may meet something.
    static bool LevelClear(Vector3 origin, Vector3 end, int layerMask);

    // Takes every collider's pose from its transform again before the next cast.
    static void SyncTransforms();
    // Counts the colliders' changes (one joining, leaving, moving or changing shape): while it and
    // GameObject::layersVersion stay the same, a cast repeated meets what it met before. Inline and
    // per thread, not per world, so it never repeats on a thread: the fielders ask it every frame.
    static uint64_t version() { return version_; }

  private:
    friend class Collider;
    friend class CastRegion;
    static void Gather(CastRegion& region, const CastRegion* outer = nullptr);
    static bool Current(const CastRegion& region);
    static bool RegionRaycast(const CastRegion& region, Vector3 origin, Vector3 direction, RaycastHit& hit,
                              float maxDistance);
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
    // A collider's world shape is to be taken again.
    static void ShapeChanged();
    static inline thread_local uint64_t version_ = 0;
};

}  // namespace engine
