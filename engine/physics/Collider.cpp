/*
 * Turns each collider's shape into world-space triangles and keeps the collider known to Physics
 * while it is enabled. A shape change only sets dirty_; the next cast or bounds query runs
 * Rebuild, which takes LocalTriangles through the transform into the tree that casts use.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Collider::~Collider() {
    // A collider destroyed while still enabled must leave here, or Physics would be left with a
    // pointer to a dead object.
    if (registered_) Physics::Unregister(this);
}

void Collider::OnEnable() {
    // registered_ pairs each Register with one Unregister, however often enabling or disabling is
    // repeated.
    if (!registered_) Physics::Register(this);
    registered_ = true;
}

void Collider::OnDisable() {
    if (registered_) Physics::Unregister(this);
    registered_ = false;
}

void Collider::MarkDirty() {
    dirty_ = true;
    Physics::ShapeChanged();
}

void Collider::Rebuild() {
    std::vector<Triangle> triangles = LocalTriangles();
    const Transform* t = transform();
    for (Triangle& tri : triangles)
        tri = {t->TransformPoint(tri.a), t->TransformPoint(tri.b), t->TransformPoint(tri.c)};
    world_.Build(std::move(triangles));
    dirty_ = false;
}

bool Collider::Cast(const engine::Cast& cast, TriangleHit& best) {
    if (dirty_) Rebuild();
    return world_.Cast(cast, best);
}

std::vector<Triangle> PlaneCollider::LocalTriangles() const {
    float hx = size_.x * 0.5f, hz = size_.y * 0.5f;
    Vector3 p0 = center_ + Vector3{-hx, 0, -hz}, p1 = center_ + Vector3{hx, 0, -hz};
    Vector3 p2 = center_ + Vector3{hx, 0, hz}, p3 = center_ + Vector3{-hx, 0, hz};
    // Wound so that the normals point to +y: at size 10 by 10, (p3 - p0) x (p2 - p0) = (0, 0, 10)
    // x (10, 0, 10) = (0, 100, 0).
    return {{p0, p3, p2}, {p0, p2, p1}};
}

std::vector<Triangle> BoxCollider::LocalTriangles() const {
    Vector3 h = size_ * 0.5f;
    auto corner = [&](int i) {
        // Corner 5 has bits 1 and 4, so it sits at (+h.x, -h.y, +h.z).
        return center_ + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    };
    // Two triangles per face, by corner index bits (x = 1, y = 2, z = 4).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    std::vector<Triangle> triangles;
    triangles.reserve(12);
    for (const auto& f : kFaces) {
        triangles.push_back({corner(f[0]), corner(f[1]), corner(f[2])});
        triangles.push_back({corner(f[0]), corner(f[2]), corner(f[3])});
    }
    for (Triangle& t : triangles) {
        // A normal that points towards the centre is turned round, since casts meet front faces
        // only. Corners 0, 2, 6 on the -x face give a +x normal, so two of them are swapped.
        if (Vector3::Dot(Vector3::Cross(t.b - t.a, t.c - t.a), (t.a + t.b + t.c) / 3.0f - center_) < 0.0f)
            std::swap(t.b, t.c);
    }
    return triangles;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    const int n = static_cast<int>(vertices_.size());
    // One or two indices left at the end are ignored: of seven, only the first six are read. What
    // is kept is in range, so LocalTriangles indexes without checks.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::all_of(indices.begin() + i, indices.begin() + i + 3, [n](int v) { return v >= 0 && v < n; }))
            indices_.insert(indices_.end(), indices.begin() + i, indices.begin() + i + 3);
    }
    MarkDirty();
}

std::vector<Triangle> MeshCollider::LocalTriangles() const {
    std::vector<Triangle> triangles;
    triangles.reserve(indices_.size() / 3);
    for (size_t i = 0; i + 2 < indices_.size(); i += 3)
        triangles.push_back({vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]]});
    return triangles;
}

}  // namespace engine
