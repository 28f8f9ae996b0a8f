/*
 * Decides which event system is in charge, which object is selected and which graphics lie under a
 * point. Enabled systems register in a list held by the current world, and the last entry alone
 * runs its input module. Hit testing walks the UI draw list backwards, so results come out topmost
 * first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

struct EventSystems {
    std::vector<Handle<EventSystem>> systems;
};
std::vector<Handle<EventSystem>>& Systems() { return World::Current().Get<EventSystems>().systems; }

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    // Entries whose system has been destroyed are dropped here, so the last one left is alive.
    std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h; });
    return systems.empty() ? nullptr : systems.back().get();
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // Removing its own entry first avoids duplicates and moves a system that is enabled again to
    // the end, making it current. When that one is disabled, the system enabled before it takes
    // over.
    std::erase_if(systems, [this](const Handle<EventSystem>& h) { return !h || h.get() == this; });
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return !h || h.get() == this; });
}

void EventSystem::Update() {
    if (current() != this) return;
    if (auto* module = GetComponent<StandaloneInputModule>(); module && module->isActiveAndEnabled())
        module->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // A select handler that selects something else does not recurse.
    if (selecting_ || selected == selected_.get()) return;
    // While the handlers run, further selection requests are ignored, not queued. OnDeselect runs
    // with the old object still recorded as selected, OnSelect with the new one.
    selecting_ = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    // Hit testing relies on rectangles, so pending layout is applied before the draw list is read.
    if (LayoutRebuilder::hasPending()) Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> hits;
    const std::vector<DrawnGraphic>& drawn = UiDrawList::Current();
    const std::vector<Rect>& bounds = UiDrawList::HitBounds();
    // Counts down from the last drawn graphic; bounds has one entry per drawn graphic at the same
    // index.
    for (size_t i = drawn.size(); i-- > 0;) {
        Graphic* g = drawn[i].graphic;
        // The flag and the bounds rule out most graphics before the graphic's own test and the
        // raycaster check are run.
        if (!g->raycastTarget() || !bounds[i].Contains(screenPoint) || !g->Raycast(screenPoint) ||
            !GraphicRaycaster::Reaches(g->gameObject()))
            continue;
        // The last value is the hit's rank: 0 for the topmost, 1 for the next one below.
        hits.push_back({g->gameObject(), g, screenPoint, static_cast<int>(hits.size())});
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    auto* module = GetComponent<StandaloneInputModule>();
    return module && module->pointerData().pointerEnter;
}

void EventSystem::Fields(FieldVisitor& v) { v.Field("pixelDragThreshold", pixelDragThreshold_); }

}  // namespace engine
