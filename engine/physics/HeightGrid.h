#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/TriangleBvh.h"

namespace engine {

class Collider;

// The triangles of some colliders listed by where they lie on the ground plane, so that a cast
// straight down tries only the few under its point. A cast through it meets what the colliders' own
// casts meet, at the same distance. Built once for colliders that keep their shape; it points into
// them, so build it again once any of them changes or goes.
class HeightGrid {
  public:
    void Build(std::span<Collider* const> colliders);

    // The closest hit nearer than `best.distance` of a ray along -y (a cast of radius 0 whose
    // direction is exactly down); true when one was found and written into best. Of hits at the
    // same distance any one may be kept: they share the point's height.
    bool CastDown(const Cast& cast, TriangleHit& best) const;

  private:
    // A side seen from above as x * across + z * along + offset, at or above zero on the
    // triangle's side of it, widened by the rounding of a cast's test.
    struct Side {
        float across, along, offset;
    };
    struct Entry {
        const TriangleBvh* shape;
        int triangle;
        Side sides[3];
    };
    static Entry MakeEntry(const TriangleBvh& shape, int triangle, float margin);
    template <typename Visit>
    void ForCells(const Entry& entry, float margin, Visit visit) const;
    bool TryAll(std::span<const Entry> entries, const Cast& cast, TriangleHit& best) const;

    std::vector<Entry> wide_;    // tried at every point
    std::vector<Entry> listed_;  // by cell, row by row
    std::vector<uint32_t> cellStart_;
    float minX_ = 0, minZ_ = 0, cellX_ = 1, cellZ_ = 1;
    int columns_ = 0, rows_ = 0;
};

}  // namespace engine
