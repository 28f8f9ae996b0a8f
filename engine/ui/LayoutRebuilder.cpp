/*
 * Queues layout roots and rebuilds them. A mark climbs from the changed rectangle through parents
 * with active groups, and the root it reaches waits in the pending list until RebuildPending;
 * ForceRebuildLayoutImmediate bypasses the list. A rebuild walks the tree four times, and vertical
 * input is calculated after the horizontal rectangles are set, so heights can depend on final
 * widths. The list and the rebuilding flag belong to the current World.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/CachedCast.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct RebuildState {
    // Handles, because a marked rectangle may be gone by the time of the rebuild; RebuildPending
    // skips those that yield null.
    std::vector<Handle<RectTransform>> pending;
    // Set while Rebuild runs. Controllers change rectangles, which marks layout again, and without
    // this flag each rebuild would queue further ones.
    bool rebuilding = false;
};
RebuildState& State() { return World::Current().Get<RebuildState>(); }

// The enabled T components of an object already known to be active.
template <typename T>
std::vector<T*> ActiveComponents(const RectTransform* rect) {
    std::vector<T*> found;
    for (const auto& c : rect->gameObject()->components()) {
        if (auto* t = CachedCast<T>(c.get()); t && !c->destroyRequested() && c->enabled()) found.push_back(t);
    }
    return found;
}

// The root of a walk is checked up its parents; below it, the walk only enters active children.
bool Live(const RectTransform* rect, bool isRoot) {
    return rect && (isRoot ? rect->gameObject()->activeInHierarchy() : rect->gameObject()->activeSelf());
}

bool HasActive(const RectTransform* rect, bool (*test)(Component*)) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    for (const auto& c : rect->gameObject()->components()) {
        if (!c->destroyRequested() && c->enabled() && test(c.get())) return true;
    }
    return false;
}

bool IsGroup(Component* c) { return CachedCast<ILayoutGroup>(c) != nullptr; }
bool IsController(Component* c) { return CachedCast<ILayoutController>(c) != nullptr; }

template <typename Fn>
void Calculate(RectTransform* rect, Fn&& action, bool isRoot = true) {
    if (!Live(rect, isRoot)) return;
    auto elements = ActiveComponents<ILayoutElement>(rect);
    // A subtree without layout work here has its own roots further down.
    if (elements.empty() && ActiveComponents<ILayoutGroup>(rect).empty()) return;
    // Children go first, so a parent's totals build on sizes that are already up to date.
    for (Transform* child : rect->children()) Calculate(CachedCast<RectTransform>(child), action, false);
    for (ILayoutElement* e : elements) action(*e);
}

template <typename Fn>
void Control(RectTransform* rect, Fn&& action, bool isRoot = true) {
    if (!Live(rect, isRoot)) return;
    auto controllers = ActiveComponents<ILayoutController>(rect);
    if (controllers.empty()) return;
    // Self controllers settle the object's own size before its groups divide that size among the
    // children.
    for (ILayoutController* c : controllers) {
        if (CachedCast<ILayoutSelfController>(c)) action(*c);
    }
    for (ILayoutController* c : controllers) {
        if (!CachedCast<ILayoutSelfController>(c)) action(*c);
    }
    // Runs after this object's controllers, so the children's controllers see the rectangles just
    // given to them.
    for (Transform* child : rect->children()) Control(CachedCast<RectTransform>(child), action, false);
}

void Rebuild(RectTransform* rect) {
    State().rebuilding = true;
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
    State().rebuilding = false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || State().rebuilding) return;
    RectTransform* root = rect;
    while (RectTransform* parent = root->parentRectTransform()) {
        // The climb stops at the first parent without an active group, even if a group sits higher
        // up: from C in A > B > C, with a group only on A, it never reaches A.
        if (!HasActive(parent, IsGroup)) break;
        root = parent;
    }
    // With no group above and no controller of its own, the rectangle has nothing that would
    // arrange it.
    if (root == rect && !HasActive(root, IsController)) return;
    auto& pending = State().pending;
    // One entry per root, so many changes below it cost a single rebuild.
    if (std::find(pending.begin(), pending.end(), root) == pending.end()) pending.emplace_back(root);
}

void LayoutRebuilder::Forget(RectTransform* rect) {
    // Handles that have already gone empty are cleared out along the way.
    std::erase_if(State().pending, [rect](const Handle<RectTransform>& h) { return !h || h.get() == rect; });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    // An inactive rectangle gets through here, but the walks then end at once in Live. A pending
    // mark for the same rectangle stays in the list.
    if (rect && !State().rebuilding) Rebuild(rect);
}

void LayoutRebuilder::RebuildPending() {
    if (State().rebuilding) return;
    std::vector<Handle<RectTransform>> roots;
    // The swap empties the list at once; a root that proves inactive below is dropped, not kept
    // for the next call.
    roots.swap(State().pending);
    // Parents first, so a child root sees its parent's final size.
    std::vector<RectTransform*> alive;
    for (const auto& h : roots) {
        if (RectTransform* r = h.get(); r && !r->destroyRequested()) alive.push_back(r);
    }
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent()) ++d;
        return d;
    };
    // The stable sort keeps roots of equal depth in the order they were marked.
    std::stable_sort(alive.begin(), alive.end(), [&](auto* a, auto* b) { return depth(a) < depth(b); });
    for (RectTransform* r : alive) {
        if (r->gameObject()->activeInHierarchy()) Rebuild(r);
    }
}

bool LayoutRebuilder::hasPending() { return !State().pending.empty(); }
bool LayoutRebuilder::isRebuilding() { return State().rebuilding; }

}  // namespace engine
