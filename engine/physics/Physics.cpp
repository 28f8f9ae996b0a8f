#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

bool CastAll(const std::vector<Collider*>& colliders, const Cast& cast, int layerMask, RaycastHit& hit) {
    const Vector3 invDir{1.0f / cast.dir.x, 1.0f / cast.dir.y, 1.0f / cast.dir.z};
    TriangleHit best{cast.maxDistance, {}, {}, -1};
    Collider* bestCollider = nullptr;
    for (Collider* collider : colliders) {
        if (!(layerMask & (1 << (collider->gameObject()->layer() & 31)))) continue;
        float t0 = 0.0f, t1 = best.distance;
        const Bounds& box = collider->worldBounds();
        if (box.empty() || !box.Clip(cast.origin, invDir, cast.radius, t0, t1)) continue;
        if (collider->Cast(cast, best)) bestCollider = collider;
    }
    if (!bestCollider) return false;
    hit = {best.point, best.normal, best.distance, best.triangle, bestCollider};
    return true;
}

bool MakeCast(Vector3 origin, Vector3 direction, float maxDistance, float radius, Cast& cast) {
    float length = direction.magnitude();
    if (!(length > 0.0f) || !std::isfinite(length) || !origin.isFinite() || std::isnan(maxDistance))
        return false;
    cast = {origin, direction / length, maxDistance, radius};
    return true;
}

}  // namespace

namespace {
struct Colliders {
    std::vector<Collider*> list;
};
}  // namespace

std::vector<Collider*>& Physics::colliders() { return World::Current().Get<Colliders>().list; }

void Physics::Register(Collider* collider) { colliders().push_back(collider); }

void Physics::Unregister(Collider* collider) {
    auto& list = colliders();
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
}

void Physics::SyncTransforms() {
    for (Collider* collider : colliders()) collider->MarkDirty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    Cast cast;
    return MakeCast(origin, direction, maxDistance, 0.0f, cast) && CastAll(colliders(), cast, layerMask, hit);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    Vector3 d = end - start;
    return Raycast(start, d, hit, d.magnitude(), layerMask);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
    Cast cast;
    return radius >= 0.0f && MakeCast(origin, direction, maxDistance, radius, cast) &&
           CastAll(colliders(), cast, layerMask, hit);
}

}  // namespace engine
