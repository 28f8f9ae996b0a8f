#include "engine/physics/HeightGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr int kCells = 16;  // along each side of the grid: the mound's cells hold three triangles on average

// The cells [first, last] of a side that the span [lo, hi] meets, clamped to the grid.
void CellSpan(float lo, float hi, float origin, float cell, int cells, int& first, int& last) {
    first = std::clamp(static_cast<int>(std::floor((lo - origin) / cell)), 0, cells - 1);
    last = std::clamp(static_cast<int>(std::floor((hi - origin) / cell)), 0, cells - 1);
}

// Whether the triangle seen from above meets the rectangle of half sides hx and hz around (cx, cz):
// no side of the triangle has the whole rectangle beyond it. The bounds were tried already. The
// sides are worked out once for all the cells a triangle spans.
class CellTest {
  public:
    explicit CellTest(const Triangle& t) {
        const Vector3 corners[3] = {t.a, t.b, t.c};
        for (int e = 0; e < 3; ++e) {
            const Vector3 p = corners[e], q = corners[(e + 1) % 3], other = corners[(e + 2) % 3];
            const float nx = p.z - q.z, nz = q.x - p.x;  // across the side
            edges_[e] = {p.x, p.z, nx, nz, nx * (other.x - p.x) + nz * (other.z - p.z)};
        }
    }
    bool Meets(float cx, float cz, float hx, float hz) const {
        for (const Edge& e : edges_) {
            const float centre = e.nx * (cx - e.px) + e.nz * (cz - e.pz);
            const float reach = hx * std::fabs(e.nx) + hz * std::fabs(e.nz);
            if (e.side > 0 ? centre < -reach : e.side < 0 ? centre > reach : false) return false;
        }
        return true;
    }

  private:
    struct Edge {
        float px, pz, nx, nz, side;
    };
    Edge edges_[3];
};

}  // namespace

HeightGrid::Entry HeightGrid::MakeEntry(const TriangleBvh& shape, int triangle, float margin) {
    Entry entry{&shape, triangle, {}};
    const Triangle& t = shape.triangle(triangle);
    const Vector3 corners[3] = {t.a, t.b, t.c};
    for (int e = 0; e < 3; ++e) {
        const Vector3 p = corners[e], q = corners[(e + 1) % 3], other = corners[(e + 2) % 3];
        const float nx = p.z - q.z, nz = q.x - p.x;
        const float side = nx * (other.x - p.x) + nz * (other.z - p.z);
        // A side edge-on from above, as a wall's, rules out no point.
        if (side == 0) continue;
        const float sign = side > 0 ? 1.0f : -1.0f;
        const float across = sign * nx, along = sign * nz;
        entry.sides[e] = {across, along,
                          margin * (std::fabs(nx) + std::fabs(nz)) - across * p.x - along * p.z};
    }
    return entry;
}

void HeightGrid::Build(std::span<Collider* const> colliders) {
    wide_.clear();
    listed_.clear();
    cellStart_.clear();
    columns_ = rows_ = 0;
    std::vector<Entry> all;
    Bounds whole;
    for (Collider* collider : colliders) {
        const TriangleBvh& shape = collider->worldShape();
        for (int i = 0; i < shape.triangleCount(); ++i) {
            // A corner that is not a number leaves a triangle no cast meets.
            const Bounds b = shape.triangleBounds(i);
            if (!b.min.isFinite() || !b.max.isFinite()) continue;
            all.push_back({&shape, i, {}});
            whole.Encapsulate(b);
        }
    }
    if (all.empty()) return;
    // A cast straight down keeps its x and z. Seen from above, a point that far beyond a side is
    // beyond it on the triangle's plane too, further than any rounding of the cast's own test.
    const float wholeReach = std::max(
        {std::fabs(whole.min.x), std::fabs(whole.min.z), std::fabs(whole.max.x), std::fabs(whole.max.z)});
    for (Entry& entry : all) entry = MakeEntry(*entry.shape, entry.triangle, 0.01f + 1e-5f * wholeReach);
    // The ground's own few triangles reach over most of the park: listing them by cell would list
    // them in nearly every cell, and they would set the cells' size for the small ones.
    const float quarterX = (whole.max.x - whole.min.x) * 0.25f;
    const float quarterZ = (whole.max.z - whole.min.z) * 0.25f;
    std::vector<Entry> small;
    Bounds smallBounds;
    for (const Entry& entry : all) {
        const Bounds b = entry.shape->triangleBounds(entry.triangle);
        if (b.max.x - b.min.x > quarterX && b.max.z - b.min.z > quarterZ) {
            wide_.push_back(entry);
        } else {
            small.push_back(entry);
            smallBounds.Encapsulate(b);
        }
    }
    if (small.empty()) return;
    // Wider than any rounding of a point's cell, so a point lands in every cell of a triangle it
    // can meet.
    const float reach = std::max({std::fabs(smallBounds.min.x), std::fabs(smallBounds.min.z),
                                  std::fabs(smallBounds.max.x), std::fabs(smallBounds.max.z)});
    const float margin = 0.01f + 1e-5f * reach;
    minX_ = smallBounds.min.x - margin;
    minZ_ = smallBounds.min.z - margin;
    columns_ = rows_ = kCells;
    cellX_ = (smallBounds.max.x + margin - minX_) / kCells;
    cellZ_ = (smallBounds.max.z + margin - minZ_) / kCells;
    // The cells each triangle meets, worked out once, are counted, then filled in place: one list
    // for the whole grid, each cell's triangles in the order of `small`.
    std::vector<std::pair<uint32_t, uint32_t>> met;  // cell, index in small
    for (size_t i = 0; i < small.size(); ++i)
        ForCells(small[i], margin, [&](size_t cell) {
            met.emplace_back(static_cast<uint32_t>(cell), static_cast<uint32_t>(i));
        });
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    for (const auto& [cell, i] : met) ++cellStart_[cell + 1];
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    listed_.resize(cellStart_.back());
    std::vector<uint32_t> filled(cellStart_.begin(), cellStart_.end() - 1);
    for (const auto& [cell, i] : met) listed_[filled[cell]++] = small[i];
}

template <typename Visit>
void HeightGrid::ForCells(const Entry& entry, float margin, Visit visit) const {
    const CellTest test(entry.shape->triangle(entry.triangle));
    const Bounds b = entry.shape->triangleBounds(entry.triangle);
    int c0, c1, r0, r1;
    CellSpan(b.min.x - margin, b.max.x + margin, minX_, cellX_, columns_, c0, c1);
    CellSpan(b.min.z - margin, b.max.z + margin, minZ_, cellZ_, rows_, r0, r1);
    const float halfX = cellX_ * 0.5f, halfZ = cellZ_ * 0.5f;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const float cx = minX_ + (static_cast<float>(c) + 0.5f) * cellX_;
            const float cz = minZ_ + (static_cast<float>(r) + 0.5f) * cellZ_;
            if (test.Meets(cx, cz, halfX + margin, halfZ + margin))
                visit(static_cast<size_t>(r * columns_ + c));
        }
    }
}

bool HeightGrid::TryAll(std::span<const Entry> entries, const Cast& cast, TriangleHit& best) const {
    bool found = false;
    const float x = cast.origin.x, z = cast.origin.z;
    for (const Entry& entry : entries) {
        const Side* s = entry.sides;
        if (x * s[0].across + z * s[0].along + s[0].offset < 0 ||
            x * s[1].across + z * s[1].along + s[1].offset < 0 ||
            x * s[2].across + z * s[2].along + s[2].offset < 0)
            continue;
        found |= entry.shape->CastTriangle(cast, entry.triangle, best);
    }
    return found;
}

bool HeightGrid::CastDown(const Cast& cast, TriangleHit& best) const {
    bool found = false;
    const float u = (cast.origin.x - minX_) / cellX_;
    const float v = (cast.origin.z - minZ_) / cellZ_;
    // Outside the grid lies no small triangle's point. The small ones, mostly on the ground, go
    // first: the ground's own test then mostly ends at their distance.
    if (columns_ > 0 && u >= 0 && u < static_cast<float>(columns_) && v >= 0 &&
        v < static_cast<float>(rows_)) {
        const size_t cell = static_cast<size_t>(static_cast<int>(v) * columns_ + static_cast<int>(u));
        found = TryAll(std::span<const Entry>(listed_.data() + cellStart_[cell],
                                              cellStart_[cell + 1] - cellStart_[cell]),
                       cast, best);
    }
    return TryAll(wide_, cast, best) || found;
}

}  // namespace engine
