#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriangleBvh.h"

namespace engine {

// Base of the static colliders. Casts meet the front faces of their triangles only. A collider takes part in
// casts while it is enabled on an active object, on its object's layer. Its shape is taken into world space
// from the object's transform at the first cast after a change of shape; after moving a collider's object
// call Physics::SyncTransforms().
class Collider : public Component {
  public:
    ~Collider() override;

    // Casts against this collider alone; `best.distance` holds the reach and shrinks on a hit.
    bool Cast(const engine::Cast& cast, TriangleHit& best);
    const Bounds& worldBounds() {
        if (dirty_) Rebuild();
        return world_.bounds();
    }
    const TriangleBvh& worldShape() {
        if (dirty_) Rebuild();
        return world_;
    }
    void MarkDirty();
    // See TriangleBvh::Reaches. Most regions are far from most colliders: the shape's box, the
    // first thing it tries, is tried here without the call.
    bool Reaches(const Bounds& region, float margin) {
        if (dirty_) Rebuild();
        return world_.bounds().Overlaps(region, margin) && world_.Reaches(region, margin);
    }

  protected:
    // The shape as triangles in the object's local space.
    virtual std::vector<Triangle> LocalTriangles() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild();

    TriangleBvh world_;
    bool dirty_ = true;
    bool registered_ = false;
};

// A finite rectangle in the local x-z plane, centred on `center`, facing local +y.
class PlaneCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    Vector2 size() const { return size_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        MarkDirty();
    }
    void SetSize(Vector2 s) {
        size_ = s;
        MarkDirty();
    }

  protected:
    std::vector<Triangle> LocalTriangles() const override;

  private:
    Vector3 center_{};
    Vector2 size_{10, 10};
};

// A box of `size` around `center`, in local space, met from outside.
class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    Vector3 size() const { return size_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        MarkDirty();
    }
    void SetSize(Vector3 s) {
        size_ = s;
        MarkDirty();
    }

  protected:
    std::vector<Triangle> LocalTriangles() const override;

  private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

// A triangle mesh in local space. A triangle is met on its front only: the side its normal
// (b - a) x (c - a) points to.
class MeshCollider : public Collider {
  public:
    // Indices three per triangle; a triangle with an index outside `vertices` is dropped.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  protected:
    std::vector<Triangle> LocalTriangles() const override;

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
