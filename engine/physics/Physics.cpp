#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/GameObject.h"
#include "engine/SameBits.h"
#include "engine/World.h"
#include "engine/physics/CastRegion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HeightGrid.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// The colliders; by mask, the colliders on its layers; and what the latest casts met. The fielders
// stand still for most of a match and ask the ground below them every frame, between the other
// players' casts.
struct Colliders {
    std::vector<Collider*> list;
    struct OnMask {
        int layerMask = 0;
        uint64_t version = 0;
        uint64_t layersVersion = 0;
        bool valid = false;
        std::vector<Collider*> colliders;
    };
    std::array<OnMask, 8> masks;  // the masks a match casts with, a handful
    size_t nextMask = 0;
    struct Last {
        bool valid = false;
        Cast cast{};
        int layerMask = 0;
        uint64_t version = 0;
        uint64_t layersVersion = 0;
        TriangleHit best{};
        Collider* collider = nullptr;
    };
    std::array<Last, 8> recent;
    size_t nextRecent = 0;
    struct Ground {
        int layerMask = 0;
        uint64_t version = 0;
        uint64_t layersVersion = 0;
        bool valid = false;
        HeightGrid grid;
    };
    std::array<Ground, 2> grounds;  // a match asks the floor under its players with one mask
    size_t nextGround = 0;
    struct Fan {
        static constexpr int kSectors = 720;
        Vector3 origin{};
        int layerMask = 0;
        uint64_t version = 0;
        uint64_t layersVersion = 0;
        bool valid = false;
        std::array<float, kSectors> clear{};  // by direction seen from above, the reach met by nothing
        float nearest = 0;                    // the least of them

        static int Sector(float angle) {
            const int s = static_cast<int>(std::floor((angle + kPi) * (kSectors / (2 * kPi))));
            return std::clamp(s, 0, kSectors - 1);
        }
        void Build(std::span<Collider* const> colliders);
    };
    std::array<Fan, 2> fans;
    size_t nextFan = 0;

    const Fan& FanOn(Vector3 origin, int layerMask) {
        const uint64_t layers = GameObject::layersVersion();
        Fan* entry = nullptr;
        for (Fan& f : fans) {
            if (f.valid && f.layerMask == layerMask && SameBits(origin, f.origin)) entry = &f;
        }
        if (entry && entry->version == Physics::version() && entry->layersVersion == layers) return *entry;
        if (!entry) {
            entry = &fans[nextFan];
            nextFan = (nextFan + 1) % fans.size();
        }
        entry->origin = origin;
        entry->layerMask = layerMask;
        entry->version = Physics::version();
        entry->layersVersion = layers;
        entry->valid = true;
        entry->Build(On(layerMask));
        return *entry;
    }

    const HeightGrid& GroundOn(int layerMask) {
        const uint64_t layers = GameObject::layersVersion();
        Ground* entry = nullptr;
        for (Ground& g : grounds) {
            if (g.valid && g.layerMask == layerMask) entry = &g;
        }
        if (entry && entry->version == Physics::version() && entry->layersVersion == layers)
            return entry->grid;
        if (!entry) {
            entry = &grounds[nextGround];
            nextGround = (nextGround + 1) % grounds.size();
        }
        entry->layerMask = layerMask;
        entry->version = Physics::version();
        entry->layersVersion = layers;
        entry->valid = true;
        entry->grid.Build(On(layerMask));
        return entry->grid;
    }

    // What the same cast met, when nothing it can meet has changed since; else null.
    const Last* Recall(const Cast& cast, int layerMask, uint64_t layers) const {
        for (const Last& last : recent) {
            if (last.valid && last.version == Physics::version() && last.layersVersion == layers &&
                last.layerMask == layerMask && SameBits(last.cast, cast))
                return &last;
        }
        return nullptr;
    }

    const std::vector<Collider*>& On(int layerMask) {
        const uint64_t layers = GameObject::layersVersion();
        OnMask* entry = nullptr;
        for (OnMask& m : masks) {
            if (m.valid && m.layerMask == layerMask) {
                entry = &m;  // a mask has one entry at most
                break;
            }
        }
        if (entry && entry->version == Physics::version() && entry->layersVersion == layers)
            return entry->colliders;
        if (!entry) {
            entry = &masks[nextMask];
            nextMask = (nextMask + 1) % masks.size();
        }
        entry->layerMask = layerMask;
        entry->version = Physics::version();
        entry->layersVersion = layers;
        entry->valid = true;
        entry->colliders.clear();
        for (Collider* collider : list) {
            if (layerMask & (1 << (collider->gameObject()->layer() & 31)))
                entry->colliders.push_back(collider);
        }
        return entry->colliders;
    }
};

// Each triangle that reaches the origin's height narrows the sectors it spans to its distance.
// Seen from outside, a triangle lies within the angles of its corners, less than half a turn; a
// sector more on each side and a margin on the distance are wider than the rounding of any cast's
// test, so a level segment shorter than its sector's reach meets nothing.
void Colliders::Fan::Build(std::span<Collider* const> colliders) {
    clear.fill(INFINITY);
    constexpr float kMargin = 0.01f;
    for (Collider* collider : colliders) {
        const TriangleBvh& shape = collider->worldShape();
        for (int i = 0; i < shape.triangleCount(); ++i) {
            const Bounds b = shape.triangleBounds(i);
            if (!b.min.isFinite() || !b.max.isFinite()) continue;
            if (b.max.y < origin.y - kMargin || b.min.y > origin.y + kMargin) continue;
            const float dx = std::max({b.min.x - origin.x, origin.x - b.max.x, 0.0f});
            const float dz = std::max({b.min.z - origin.z, origin.z - b.max.z, 0.0f});
            const float reach = std::max(std::sqrt(dx * dx + dz * dz) - kMargin, 0.0f);
            const Triangle& t = shape.triangle(i);
            std::array<float, 3> angles{std::atan2(t.a.z - origin.z, t.a.x - origin.x),
                                        std::atan2(t.b.z - origin.z, t.b.x - origin.x),
                                        std::atan2(t.c.z - origin.z, t.c.x - origin.x)};
            std::sort(angles.begin(), angles.end());
            // The widest gap between corners is what the triangle leaves out; under half a turn and
            // the origin may lie inside it.
            const float gaps[3] = {angles[1] - angles[0], angles[2] - angles[1],
                                   angles[0] + 2 * kPi - angles[2]};
            const int widest = static_cast<int>(std::max_element(gaps, gaps + 3) - gaps);
            if (reach == 0.0f || gaps[widest] <= kPi + 0.01f) {
                for (float& c : clear) c = std::min(c, reach);
                continue;
            }
            const int first = Sector(angles[(widest + 1) % 3]) - 1;
            int last = Sector(angles[widest]) + 1;
            if (last < first) last += kSectors;
            for (int s = first; s <= last; ++s) {
                float& c = clear[static_cast<size_t>((s + kSectors) % kSectors)];
                c = std::min(c, reach);
            }
        }
    }
    nearest = *std::min_element(clear.begin(), clear.end());
}

Colliders& WorldColliders() { return World::Current().Get<Colliders>(); }

// The closest hit among `among`, which holds every collider on the cast's layers that it can reach,
// in the order of the colliders on those layers: equal distances then go to the same collider
// whichever colliders were left out.
Collider* Search(const Cast& cast, std::span<Collider* const> among, TriangleHit& best) {
    const Vector3 invDir{1.0f / cast.dir.x, 1.0f / cast.dir.y, 1.0f / cast.dir.z};
    best = {cast.maxDistance, {}, {}, -1};
    Collider* bestCollider = nullptr;
    for (Collider* collider : among) {
        float t0 = 0.0f, t1 = best.distance;
        const Bounds& box = collider->worldBounds();
        if (box.empty() || !box.Clip(cast.origin, invDir, cast.radius, t0, t1)) continue;
        if (collider->Cast(cast, best)) bestCollider = collider;
    }
    return bestCollider;
}

bool Report(Collider* collider, const TriangleHit& best, RaycastHit& hit) {
    if (!collider) return false;
    hit = {best.point, best.normal, best.distance, best.triangle, collider};
    return true;
}

bool CastAll(const Cast& cast, int layerMask, RaycastHit& hit) {
    Colliders& colliders = WorldColliders();
    const uint64_t layers = GameObject::layersVersion();
    // Same cast, same colliders on the same layers, same shapes: the same answer.
    const Colliders::Last* known = colliders.Recall(cast, layerMask, layers);
    if (!known) {
        TriangleHit best;
        Collider* collider = Search(cast, colliders.On(layerMask), best);
        Colliders::Last& last = colliders.recent[colliders.nextRecent];
        colliders.nextRecent = (colliders.nextRecent + 1) % colliders.recent.size();
        last = {true, cast, layerMask, Physics::version(), layers, best, collider};
        known = &last;
    }
    return Report(known->collider, known->best, hit);
}

bool MakeCast(Vector3 origin, Vector3 direction, float maxDistance, float radius, Cast& cast) {
    float length = direction.magnitude();
    if (!(length > 0.0f) || !std::isfinite(length) || !origin.isFinite() || std::isnan(maxDistance))
        return false;
    cast = {origin, direction / length, maxDistance, radius};
    return true;
}

}  // namespace

void Physics::Register(Collider* collider) {
    Colliders& colliders = WorldColliders();
    colliders.list.push_back(collider);
    // Casts then gather the colliders on their layers without allocating.
    for (Colliders::OnMask& m : colliders.masks) m.colliders.reserve(colliders.list.size());
    ++version_;
}

void Physics::Unregister(Collider* collider) {
    Colliders& colliders = WorldColliders();
    colliders.list.erase(std::remove(colliders.list.begin(), colliders.list.end(), collider),
                         colliders.list.end());
    ++version_;
}

void Physics::ShapeChanged() { ++version_; }

void Physics::Gather(CastRegion& region, const CastRegion* outer) {
    Colliders& colliders = WorldColliders();
    region.version_ = version_;
    region.layersVersion_ = GameObject::layersVersion();
    region.count_ = 0;
    region.overflow_ = false;
    if (region.region_.empty()) return;
    // Wider than any rounding of a cast's clip against a box, so a collider left out is one that
    // no cast inside the region can pass the bounds of. It grows with the region's reach, so an
    // outer region's colliders hold every one an inner region needs.
    const Bounds& r = region.region_;
    const float reach = std::max({std::fabs(r.min.x), std::fabs(r.min.y), std::fabs(r.min.z),
                                  std::fabs(r.max.x), std::fabs(r.max.y), std::fabs(r.max.z)});
    const float slack = 0.01f + 1e-5f * reach;
    const bool inside = outer && !outer->overflow_ && Current(*outer) && outer->Holds(r.min, r.max);
    const std::span<Collider* const> candidates =
        inside ? std::span<Collider* const>(outer->colliders_.data(), static_cast<size_t>(outer->count_))
               : std::span<Collider* const>(colliders.On(region.layerMask_));
    for (Collider* collider : candidates) {
        // Bounds that reach into the region say little for a long wall or a slope: its triangles must.
        if (!collider->Reaches(r, slack)) continue;
        if (region.count_ == CastRegion::kMaxColliders) {
            region.overflow_ = true;
            return;
        }
        region.colliders_[region.count_++] = collider;
    }
}

bool Physics::Current(const CastRegion& region) {
    return region.version_ == version_ && region.layersVersion_ == GameObject::layersVersion();
}

bool Physics::RegionRaycast(const CastRegion& region, Vector3 origin, Vector3 direction, RaycastHit& hit,
                            float maxDistance) {
    Cast cast;
    if (!MakeCast(origin, direction, maxDistance, 0.0f, cast)) return false;
    if (region.overflow_ || !Current(region) ||
        !region.Holds(cast.origin, cast.origin + cast.dir * maxDistance))
        return CastAll(cast, region.layerMask_, hit);
    // A run of casts through a region seldom repeats one: the casts remembered are left to the
    // players' ground checks.
    TriangleHit best;
    Collider* collider = Search(
        cast, std::span<Collider* const>(region.colliders_.data(), static_cast<size_t>(region.count_)), best);
    return Report(collider, best, hit);
}

void Physics::SyncTransforms() {
    for (Collider* collider : WorldColliders().list) collider->MarkDirty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    Cast cast;
    return MakeCast(origin, direction, maxDistance, 0.0f, cast) && CastAll(cast, layerMask, hit);
}

bool Physics::HeightBelow(Vector3 origin, float maxDistance, int layerMask, float& height) {
    // MakeCast's cast: the unit direction needs no dividing.
    if (!origin.isFinite() || std::isnan(maxDistance)) return false;
    const Cast cast{origin, Vector3::down(), maxDistance, 0.0f};
    TriangleHit best{cast.maxDistance, {}, {}, -1};
    if (!WorldColliders().GroundOn(layerMask).CastDown(cast, best)) return false;
    height = best.point.y;
    return true;
}

bool Physics::LevelClear(Vector3 origin, Vector3 end, int layerMask) {
    if (!origin.isFinite() || !end.isFinite() || origin.y != end.y) return false;
    const Colliders::Fan& fan = WorldColliders().FanOn(origin, layerMask);
    const float distance = Vector3::Distance(origin, end);
    // Short of the nearest sector's reach, short of its own: no need to find which it is.
    if (distance < fan.nearest) return true;
    const float dx = end.x - origin.x, dz = end.z - origin.z;
    return distance < fan.clear[static_cast<size_t>(Colliders::Fan::Sector(std::atan2(dz, dx)))];
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    Vector3 d = end - start;
    return Raycast(start, d, hit, d.magnitude(), layerMask);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
    Cast cast;
    return radius >= 0.0f && MakeCast(origin, direction, maxDistance, radius, cast) &&
           CastAll(cast, layerMask, hit);
}

}  // namespace engine
