/*
 * Builds a median-split box tree over a fixed set of triangles and answers ray casts, sphere casts
 * and nearness questions from it. Build reorders the triangles so that a leaf is one contiguous
 * run, and the normals and per-triangle boxes follow the same order, so one index serves all three
 * arrays. Cast and Reaches walk the nodes with a fixed stack, drop a subtree whose box is missed,
 * and hand leaf triangles to CastTriangle and TriangleReaches. The best hit handed through a cast
 * is also its limit: each hit found shortens the reach for whatever is still to be tried.
 */
#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr uint32_t kLeafSize = 4;
// Both walks size their stacks from this. A walk pops one node and pushes two, so it holds at most
// one entry more than the tree is deep; raising the depth without the stacks would overrun them.
constexpr int kMaxDepth = 48;

Vector3 Centroid(const Triangle& t) { return (t.a + t.b + t.c) / 3.0f; }

Bounds BoundsOf(const Triangle& t) {
    Bounds b;
    b.Encapsulate(t.a);
    b.Encapsulate(t.b);
    b.Encapsulate(t.c);
    return b;
}

// Barycentric test of a point known to lie in the triangle's plane.
bool InsideTriangle(const Triangle& t, Vector3 n, Vector3 p) {
    return Vector3::Dot(Vector3::Cross(t.b - t.a, p - t.a), n) >= 0.0f &&
           Vector3::Dot(Vector3::Cross(t.c - t.b, p - t.b), n) >= 0.0f &&
           Vector3::Dot(Vector3::Cross(t.a - t.c, p - t.c), n) >= 0.0f;
}

// First t at which the cast's centre is `radius` from point v; negative when it starts inside.
float SphereEntry(const Cast& cast, Vector3 v) {
    // Solves |m + dir * t| = radius, whose squared term is 1 because dir is unit. From 5 away,
    // heading straight at v with radius 1: b = -5, c = 24, disc = 1, so t = 4. A point behind the
    // cast gives a negative t, which the caller drops.
    Vector3 m = cast.origin - v;
    float b = Vector3::Dot(m, cast.dir);
    float c = Vector3::Dot(m, m) - cast.radius * cast.radius;
    if (c < 0.0f) return -1.0f;
    float disc = b * b - c;
    if (disc < 0.0f) return -1.0f;
    return -b - std::sqrt(disc);
}

// First t at which the cast's centre is `radius` from the segment p..q, away from its end caps.
float CapsuleSideEntry(const Cast& cast, Vector3 p, Vector3 q) {
    Vector3 e = q - p;
    float ee = Vector3::Dot(e, e);
    if (ee <= 0.0f) return -1.0f;
    Vector3 m = cast.origin - p;
    // With the parts along the edge taken out, the sweep against an endless cylinder becomes a
    // moving point against a circle.
    Vector3 dPerp = cast.dir - e * (Vector3::Dot(cast.dir, e) / ee);
    Vector3 mPerp = m - e * (Vector3::Dot(m, e) / ee);
    float a = Vector3::Dot(dPerp, dPerp);
    float c = Vector3::Dot(mPerp, mPerp) - cast.radius * cast.radius;
    // A cast parallel to the edge never enters through its side; the corners are left to
    // SphereEntry.
    if (a < 1e-12f || c < 0.0f) return -1.0f;
    float b = Vector3::Dot(mPerp, dPerp);
    float disc = b * b - a * c;
    if (disc < 0.0f) return -1.0f;
    float t = (-b - std::sqrt(disc)) / a;
    // Where along the edge the contact falls, 0 at p and 1 at q. Outside that range the cylinder
    // was met beyond the edge's ends, which does not count.
    float s = Vector3::Dot(m + cast.dir * t, e) / ee;
    return (s >= 0.0f && s <= 1.0f) ? t : -1.0f;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 q, Vector3 x) {
    Vector3 e = q - p;
    float ee = Vector3::Dot(e, e);
    // An edge of no length answers with p rather than dividing by zero.
    float s = ee > 0.0f ? std::clamp(Vector3::Dot(x - p, e) / ee, 0.0f, 1.0f) : 0.0f;
    return p + e * s;
}

}  // namespace

void TriangleBvh::Clear() {
    triangles_.clear();
    normals_.clear();
    triangleBounds_.clear();
    nodes_.clear();
}

void TriangleBvh::Build(std::vector<Triangle> triangles) {
    triangles_ = std::move(triangles);
    nodes_.clear();
    if (triangles_.empty()) return;
    // Only an estimate: halving can leave leaves of two or three triangles, so there may be more
    // nodes than this and the vector may still grow.
    nodes_.reserve(2 * triangles_.size() / kLeafSize + 2);
    // The tree orders triangles by index, each centre and box worked out once rather than at every
    // comparison and level; the split picks the same triangles as it would moving them.
    Scratch scratch;
    scratch.order.resize(triangles_.size());
    scratch.centres.reserve(triangles_.size());
    scratch.bounds.reserve(triangles_.size());
    for (uint32_t i = 0; i < triangles_.size(); ++i) {
        scratch.order[i] = i;
        scratch.centres.push_back(Centroid(triangles_[i]));
        scratch.bounds.push_back(BoundsOf(triangles_[i]));
    }
    BuildNode(scratch, 0, static_cast<uint32_t>(triangles_.size()), 0);
    std::vector<Triangle> ordered;
    ordered.reserve(triangles_.size());
    triangleBounds_.clear();
    triangleBounds_.reserve(triangles_.size());
    // Puts triangles and boxes into tree order. From here on an index, TriangleHit::triangle
    // included, means the place in the tree and not the place in the list passed in.
    for (uint32_t i : scratch.order) {
        ordered.push_back(triangles_[i]);
        triangleBounds_.push_back(scratch.bounds[i]);
    }
    triangles_ = std::move(ordered);
    normals_.clear();
    normals_.reserve(triangles_.size());
    for (const Triangle& tri : triangles_) {
        const Vector3 n = Vector3::Cross(tri.b - tri.a, tri.c - tri.a);
        const float len = n.magnitude();
        // A triangle without area gets a zero normal, the mark by which CastTriangle skips it.
        normals_.push_back(len > 0.0f ? n / len : Vector3{});
    }
}

// Appends the node before its children, so the left child is always at index + 1 and only the
// right one's index is stored. Ten triangles split 5 and 5: the root is node 0, the left half
// takes nodes 1 to 3, and the root's first becomes 4.
uint32_t TriangleBvh::BuildNode(Scratch& scratch, uint32_t first, uint32_t count, int depth) {
    uint32_t index = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back({});
    Bounds box, centres;
    for (uint32_t i = first; i < first + count; ++i) {
        box.Encapsulate(scratch.bounds[scratch.order[i]]);
        centres.Encapsulate(scratch.centres[scratch.order[i]]);
    }
    // Written through the index, since a reference would dangle once the recursion grows nodes_.
    nodes_[index].box = box;
    if (count <= kLeafSize || depth >= kMaxDepth) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }
    Vector3 extent = centres.max - centres.min;
    // Splits along the axis on which the centres, not the boxes, spread widest.
    int axis = extent.x > extent.y ? (extent.x > extent.z ? 0 : 2) : (extent.y > extent.z ? 1 : 2);
    uint32_t half = count / 2;
    const std::vector<Vector3>& centre = scratch.centres;
    // Partitions around the median without sorting fully. Splitting by count means that triangles
    // sharing one centre are still divided, so the recursion ends.
    std::nth_element(scratch.order.begin() + first, scratch.order.begin() + first + half,
                     scratch.order.begin() + first + count,
                     [&centre, axis](uint32_t l, uint32_t r) { return centre[l][axis] < centre[r][axis]; });
    BuildNode(scratch, first, half, depth + 1);
    uint32_t right = BuildNode(scratch, first + half, count - half, depth + 1);
    nodes_[index].first = right;
    nodes_[index].count = 0;
    return index;
}

bool TriangleBvh::Cast(const engine::Cast& cast, TriangleHit& best) const {
    if (nodes_.empty()) return false;
    // A zero component of dir makes an infinity here, which the box's slab test allows for.
    const Vector3 invDir{1.0f / cast.dir.x, 1.0f / cast.dir.y, 1.0f / cast.dir.z};
    uint32_t stack[kMaxDepth + 2];
    int top = 0;
    stack[top++] = 0;
    bool found = false;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        // Starting from the best distance so far lets a near hit rule out whole subtrees behind
        // it.
        float t0 = 0.0f, t1 = best.distance;
        if (!node.box.Clip(cast.origin, invDir, cast.radius, t0, t1)) continue;
        if (node.count > 0) {
            for (uint32_t i = node.first; i < node.first + node.count; ++i)
                found |= CastTriangle(cast, static_cast<int>(i), best);
        } else {
            // The left child goes on last and so is visited first. Its index is worked out from
            // the node's place in the array.
            stack[top++] = node.first;
            stack[top++] = static_cast<uint32_t>(&node - nodes_.data()) + 1;
        }
    }
    return found;
}

// Stops at the first triangle that may be near. Unlike Cast it looks for no closest one, so the
// visiting order affects only the speed.
bool TriangleBvh::Reaches(const Bounds& region, float margin) const {
    if (nodes_.empty()) return false;
    const Vector3 centre = (region.min + region.max) * 0.5f;
    const Vector3 half = (region.max - region.min) * 0.5f;
    uint32_t stack[kMaxDepth + 2];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const uint32_t index = stack[--top];
        const Node& node = nodes_[index];
        if (!node.box.Overlaps(region, margin)) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = index + 1;
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            if (TriangleReaches(static_cast<int>(i), region, centre, half, margin)) return true;
        }
    }
    return false;
}

// The triangle's bounds meet the grown box, and so does its plane: the box's corners are not all
// on one side of it. `centre` and `half` are the region's.
bool TriangleBvh::TriangleReaches(int index, const Bounds& region, Vector3 centre, Vector3 half,
                                  float margin) const {
    if (!triangleBounds_[index].Overlaps(region, margin)) return false;
    const Triangle& tri = triangles_[index];
    const Vector3 n = normals_[index];
    // How far the grown box extends from its centre along n. With half sizes of 1, a margin of 0.5
    // and n straight up it is 1.5, so a plane 2 above the centre is out of reach.
    const float reach = (half.x + margin) * std::fabs(n.x) + (half.y + margin) * std::fabs(n.y) +
                        (half.z + margin) * std::fabs(n.z);
    // A zero normal compares 0 > 0, so a degenerate triangle is judged by its box alone. The
    // negated test also makes a result that is not a number count as reaching, which keeps a false
    // answer certain.
    return !(std::fabs(Vector3::Dot(centre - tri.a, n)) > reach);
}

bool TriangleBvh::CastTriangle(const engine::Cast& cast, int index, TriangleHit& best) const {
    const Triangle& tri = triangles_[index];
    const Vector3 n = normals_[index];
    if (n == Vector3{}) return false;
    const float approach = Vector3::Dot(cast.dir, n);
    // Only front faces are met: a cast leaving a surface or passing out through it sees nothing.
    if (approach >= 0.0f) return false;
    // Height of the start above the triangle's plane, positive on the front side.
    const float side = Vector3::Dot(cast.origin - tri.a, n);
    float bestT = best.distance;
    Vector3 contact;
    bool hit = false;
    auto consider = [&](float t, Vector3 point) {
        if (t >= kMinDistance && t < bestT) {
            bestT = t;
            contact = point;
            hit = true;
        }
    };
    // When the sphere's centre is one radius above the plane. From 5 above, radius 1, straight
    // down: (1 - 5) / -1 = 4.
    const float t = (cast.radius - side) / approach;
    // A ray meets the plane there or nowhere: past its reach, the triangle need not be tried.
    if (cast.radius == 0.0f && !(t >= kMinDistance && t < bestT)) return false;
    const Vector3 point = cast.origin + cast.dir * t - n * cast.radius;
    if (InsideTriangle(tri, n, point)) consider(t, point);
    // Only a sphere that misses the face needs its edges and corners tried. Each turn takes one
    // edge and the corner it starts from, so three turns cover them all, and consider keeps the
    // earliest.
    if (cast.radius > 0.0f && !hit) {
        const Vector3 corners[3] = {tri.a, tri.b, tri.c};
        for (int e = 0; e < 3; ++e) {
            Vector3 p = corners[e], q = corners[(e + 1) % 3];
            float te = CapsuleSideEntry(cast, p, q);
            if (te >= 0.0f) consider(te, ClosestOnSegment(p, q, cast.origin + cast.dir * te));
            float tv = SphereEntry(cast, p);
            if (tv >= 0.0f) consider(tv, p);
        }
    }
    if (!hit) return false;
    Vector3 centre = cast.origin + cast.dir * bestT;
    Vector3 normal = cast.radius > 0.0f ? (centre - contact).normalized() : n;
    // Falls back to the face normal when centre and contact give no direction.
    if (normal.sqrMagnitude() == 0.0f) normal = n;
    best = {bestT, contact, normal, index};
    return true;
}
}  // namespace engine
