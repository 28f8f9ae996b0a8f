#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector3.h"

namespace engine {

struct Triangle {
    Vector3 a, b, c;
};

// Axis-aligned box in world space.
struct Bounds {
    Vector3 min{INFINITY, INFINITY, INFINITY};
    Vector3 max{-INFINITY, -INFINITY, -INFINITY};

    // A coordinate that is not a number is left out, as fmin and fmax leave it. Inline compares
    // rather than those library calls: a ball path encapsulates by the thousand. Of two equal
    // zeros either may stay, which no query of a box can tell apart.
    void Encapsulate(Vector3 p) {
        min = {Lower(min.x, p.x), Lower(min.y, p.y), Lower(min.z, p.z)};
        max = {Upper(max.x, p.x), Upper(max.y, p.y), Upper(max.z, p.z)};
    }
    void Encapsulate(const Bounds& b) {
        min = {Lower(min.x, b.min.x), Lower(min.y, b.min.y), Lower(min.z, b.min.z)};
        max = {Upper(max.x, b.max.x), Upper(max.y, b.max.y), Upper(max.z, b.max.z)};
    }
    bool empty() const { return min.x > max.x; }
    // The two boxes meet once each is grown by `margin`.
    bool Overlaps(const Bounds& other, float margin) const {
        return !(min.x - margin > other.max.x || other.min.x - margin > max.x ||
                 min.y - margin > other.max.y || other.min.y - margin > max.y ||
                 min.z - margin > other.max.z || other.min.z - margin > max.z);
    }
    // The part [t0, t1] of origin + dir * t inside the box grown by `margin`; false when missed.
    // Inline: every cast tries it on every collider and tree node it passes.
    bool Clip(Vector3 origin, Vector3 invDir, float margin, float& t0, float& t1) const {
        return ClipSlab(min.x, max.x, origin.x, invDir.x, margin, t0, t1) &&
               ClipSlab(min.y, max.y, origin.y, invDir.y, margin, t0, t1) &&
               ClipSlab(min.z, max.z, origin.z, invDir.z, margin, t0, t1);
    }

  private:
    static float Lower(float kept, float v) { return v < kept || kept != kept ? v : kept; }
    static float Upper(float kept, float v) { return v > kept || kept != kept ? v : kept; }
    static bool ClipSlab(float lo, float hi, float origin, float invDir, float margin, float& t0, float& t1) {
        const float low = lo - margin, high = hi + margin;
        float enter = (low - origin) * invDir, leave = (high - origin) * invDir;
        // Parallel to this slab: inside it or missed for good.
        if (std::isnan(enter) || std::isnan(leave)) return !(origin < low || origin > high);
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        return !(t0 > t1);
    }
};

// A cast along origin + dir * t, 0 < t <= maxDistance, dir of unit length.
struct Cast {
    Vector3 origin;
    Vector3 dir;
    float maxDistance;
    float radius;  // 0 for a ray
};

struct TriangleHit {
    float distance;
    Vector3 point;   // on the triangle
    Vector3 normal;  // unit, facing the cast
    int triangle;
};

// Triangles in world space with a bounding-volume tree over them. Built once; queries walk the tree
// with a fixed stack and allocate nothing.
class TriangleBvh {
  public:
    void Build(std::vector<Triangle> triangles);
    void Clear();

    const Bounds& bounds() const { return nodes_.empty() ? empty_ : nodes_[0].box; }
    int triangleCount() const { return static_cast<int>(triangles_.size()); }
    const Triangle& triangle(int index) const { return triangles_[index]; }
    const Bounds& triangleBounds(int index) const { return triangleBounds_[index]; }

    // The closest hit nearer than `best.distance` (set it to the cast's reach first); true when one
    // was found and written into best.
    bool Cast(const engine::Cast& cast, TriangleHit& best) const;
    // Cast, against triangle `index` alone and without the tree.
    bool CastTriangle(const engine::Cast& cast, int index, TriangleHit& best) const;

    // False only when no triangle comes within `margin` of the box `region`: no cast that stays
    // inside the region can then meet one. May answer true for a triangle that passes close by.
    bool Reaches(const Bounds& region, float margin) const;

    // Hits nearer than this to the start are not reported, so a cast that leaves a surface does not
    // meet that surface again.
    static constexpr float kMinDistance = 1e-4f;

  private:
    struct Node {
        Bounds box;
        uint32_t first;  // leaf: first triangle; inner: index of the right child (left is next)
        uint32_t count;  // triangles of a leaf, 0 for an inner node
    };
    struct Scratch {
        std::vector<uint32_t> order;  // by place in the tree, the triangle's index as given
        std::vector<Vector3> centres;
        std::vector<Bounds> bounds;
    };
    uint32_t BuildNode(Scratch& scratch, uint32_t first, uint32_t count, int depth);
    bool TriangleReaches(int index, const Bounds& region, Vector3 centre, Vector3 half, float margin) const;

    std::vector<Triangle> triangles_;
    std::vector<Vector3> normals_;  // unit, by triangle; zero for a degenerate one
    // By triangle: every region gathered asks them of the triangles near it, and the ground of each.
    std::vector<Bounds> triangleBounds_;
    std::vector<Node> nodes_;
    Bounds empty_;
};

}  // namespace engine
