/*
 * Flattens the object tree into the list of graphics in drawing order, and derives a hit rectangle
 * for each entry. Build walks the roots, gathers graphics into one bucket per sorting canvas,
 * sorts the buckets and joins them. Current and HitBounds cache their results per thread and
 * rebuild when the version counters differ, so a returned reference shows new contents after a
 * later rebuild.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cfloat>

#include "engine/CachedCast.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct Bucket {
    Canvas* canvas;
    int rank;
    int order;
    std::vector<Graphic*> graphics;
};

int Rank(Canvas::RenderMode mode) {
    switch (mode) {
        case Canvas::RenderMode::WorldSpace:
            return 0;
        case Canvas::RenderMode::ScreenSpaceCamera:
            return 1;
        case Canvas::RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}

Canvas* EnabledCanvas(const GameObject* o) {
    for (const auto& c : o->components()) {
        if (auto* canvas = CachedCast<Canvas>(c.get()); canvas && !c->destroyRequested() && c->enabled())
            return canvas;
    }
    return nullptr;
}

// A bucket of -1 means no enabled canvas has been met yet, and graphics found there are left out.
// A nested canvas that does not override sorting adds its graphics to the enclosing bucket.
void Walk(GameObject* object, int bucket, std::vector<Bucket>& buckets) {
    if (!object->activeSelf() || object->destroyRequested()) return;
    if (Canvas* canvas = EnabledCanvas(object); canvas && (bucket < 0 || canvas->overrideSorting())) {
        buckets.push_back({canvas, Rank(canvas->renderMode()), canvas->sortingOrder(), {}});
        // An index is passed down rather than a reference, because deeper canvases push to the
        // same vector and may reallocate it.
        bucket = static_cast<int>(buckets.size()) - 1;
    }
    if (bucket >= 0) {
        for (const auto& c : object->components()) {
            auto* g = CachedCast<Graphic>(c.get());
            if (g && !c->destroyRequested() && c->enabled())
                buckets[static_cast<size_t>(bucket)].graphics.push_back(g);
        }
    }
    for (Transform* child : object->transform()->children()) Walk(child->gameObject(), bucket, buckets);
}

}  // namespace

const std::vector<DrawnGraphic>& UiDrawList::Current() {
    static thread_local std::vector<DrawnGraphic> list;
    static thread_local std::uint64_t builtAt = 0;
    static thread_local bool built = false;
    // The flag forces the first build, since the version could itself equal the initial 0.
    if (!built || builtAt != World::hierarchyVersion()) {
        list = Build();
        builtAt = World::hierarchyVersion();
        built = true;
    }
    return list;
}

const std::vector<Rect>& UiDrawList::HitBounds() {
    // Half a pixel covers the rounding between the corners and the exact test.
    constexpr float kSlack = 0.5f;
    static thread_local std::vector<Rect> bounds;
    static thread_local std::uint64_t builtAt = 0, posedAt = 0;
    static thread_local bool built = false;
    const std::vector<DrawnGraphic>& drawn = Current();
    if (built && builtAt == World::hierarchyVersion() && posedAt == Transform::poseVersion()) return bounds;
    bounds.clear();
    bounds.reserve(drawn.size());
    for (const DrawnGraphic& d : drawn) {
        RectTransform* rt = d.graphic->rectTransform();
        if (!rt) {
            // The entry must exist to keep both lists index for index; an unbounded one rejects no
            // point.
            bounds.push_back(Rect::MinMaxRect(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));
            continue;
        }
        Rect r = rt->worldRect();
        bounds.push_back(
            Rect::MinMaxRect(r.xMin() - kSlack, r.yMin() - kSlack, r.xMax() + kSlack, r.yMax() + kSlack));
    }
    builtAt = World::hierarchyVersion();
    posedAt = Transform::poseVersion();
    built = true;
    return bounds;
}

std::vector<DrawnGraphic> UiDrawList::Build() {
    std::vector<Bucket> buckets;
    for (GameObject* root : World::RootObjects()) Walk(root, -1, buckets);
    // Stability matters: canvases equal in rank and order keep the hierarchy order in which Walk
    // found them.
    std::stable_sort(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
    });
    std::vector<DrawnGraphic> list;
    for (const Bucket& b : buckets) {
        for (Graphic* g : b.graphics) list.push_back({g, b.canvas});
    }
    return list;
}

}  // namespace engine
