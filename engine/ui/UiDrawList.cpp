#include "engine/ui/UiDrawList.h"

#include <algorithm>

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
    for (Canvas* c : o->GetComponents<Canvas>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

void Walk(GameObject* object, int bucket, std::vector<Bucket>& buckets) {
    if (!object->activeSelf() || object->destroyRequested()) return;
    if (Canvas* canvas = EnabledCanvas(object); canvas && (bucket < 0 || canvas->overrideSorting())) {
        buckets.push_back({canvas, Rank(canvas->renderMode()), canvas->sortingOrder(), {}});
        bucket = static_cast<int>(buckets.size()) - 1;
    }
    if (bucket >= 0) {
        for (Graphic* g : object->GetComponents<Graphic>()) {
            if (g->enabled()) buckets[static_cast<size_t>(bucket)].graphics.push_back(g);
        }
    }
    for (Transform* child : object->transform()->children()) Walk(child->gameObject(), bucket, buckets);
}

}  // namespace

std::vector<DrawnGraphic> UiDrawList::Build() {
    std::vector<Bucket> buckets;
    for (GameObject* root : World::RootObjects()) Walk(root, -1, buckets);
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
