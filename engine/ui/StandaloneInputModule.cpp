/*
 * Reads the mouse once per Process call and turns it into calls on the handlers of the objects
 * under it. A frame runs press, release, hover and drag while held, then scroll, all sharing the
 * one pointer_ record. The press chooses the press and drag targets, later frames act on them, and
 * the release clears them.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

// Walks up from both objects and returns the nearest one that holds both, which may be a or b
// itself. The result is null when either is null or they share no parent.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parentObject()) {
        for (GameObject* y = b; y; y = y->parentObject()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

bool ShouldStartDrag(Vector2 pressPosition, Vector2 position, float threshold, bool useThreshold) {
    // Squares are compared to spare a square root: with a threshold of 10, a move of (6, 8) gives
    // 100 >= 100 and starts the drag.
    return !useThreshold || (pressPosition - position).sqrMagnitude() >= threshold * threshold;
}

}  // namespace

EventSystem* StandaloneInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

void StandaloneInputModule::Process() {
    PointerEventData& p = pointer_;
    Vector2 position = Input::mousePosition();
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    // The delta needs the old position, so it is taken before the overwrite. Both are updated
    // ahead of the early return, so an idle frame's movement does not pile up into a later delta.
    p.delta = position - p.position;
    p.position = position;
    p.scrollDelta = Input::mouseScrollDelta();
    p.used = false;
    // A pointer that is neither pressed, released, held nor scrolling reaches no handler, so its
    // frame costs no hit test.
    if (!pressed && !released && !held && !p.IsScrolling()) return;

    std::vector<RaycastResult> hits = EventSystem::RaycastAll(position);
    p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = p.pointerCurrentRaycast.gameObject.get();

    ProcessPress(current, pressed, released);
    // The press frame is left out because ProcessPress has already sent the enter events and a
    // drag cannot have moved yet.
    if (held && !pressed) {
        HandlePointerExitAndEnter(current);
        ProcessDrag();
    }
    if (p.IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(p); });
    }
}

void StandaloneInputModule::ProcessPress(GameObject* current, bool pressed, bool released) {
    PointerEventData& p = pointer_;
    if (pressed) {
        p.eligibleForClick = true;
        p.delta = {};
        p.dragging = false;
        // Set again on each press, since a handler of the previous drag may have turned it off in
        // OnInitializePotentialDrag.
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        // A press outside the selected object drops the selection. This comes before the down
        // event, so a selection made by a down handler survives.
        if (EventSystem* es = eventSystem();
            es && es->currentSelectedGameObject() &&
            ExecuteEvents::GetEventHandler<ISelectHandler>(current) != es->currentSelectedGameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
        HandlePointerExitAndEnter(current);
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        // Without a down handler the click handler becomes the press target, so that the release
        // can still match it for a click.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        float now = Time::unscaledTime();
        // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, because the last gap
        // is 0.4. Unscaled time keeps this independent of the game's time scale.
        p.clickCount = press && press == p.lastPress.get() && now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
        p.clickTime = now;
        p.pointerPress = press;
        p.lastPress = press;
        p.rawPointerPress = current;
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            p.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
    if (released) {
        GameObject* press = p.pointerPress.get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        if (press && press == clickHandler && p.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        } else if (p.pointerDrag && p.dragging) {
            // The drop goes out while pointerDrag and dragging are still set, so the receiver can
            // see what was dropped; the end of the drag follows it.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(p); });
        }
        p.eligibleForClick = false;
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
        if (p.pointerDrag && p.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        }
        p.dragging = false;
        p.pointerDrag.Reset();
        // With the finger lifted nothing is hovered, so the remaining objects get their exit.
        HandlePointerExitAndEnter(nullptr);
    }
}

void StandaloneInputModule::ProcessDrag() {
    PointerEventData& p = pointer_;
    if (!p.IsPointerMoving() || !p.pointerDrag) return;
    EventSystem* es = eventSystem();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!p.dragging && ShouldStartDrag(p.pressPosition, p.position, threshold, p.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.get(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    if (!p.dragging) return;
    // When the drag belongs to another object, the pressed one gets its up event now and loses the
    // click. Clearing pointerPress keeps the release from sending a second up.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

void StandaloneInputModule::HandlePointerExitAndEnter(GameObject* enter) {
    PointerEventData& p = pointer_;
    auto exit = [&](GameObject* o) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    };
    if (!enter || !p.pointerEnter) {
        std::vector<Handle<GameObject>> hovered;
        // The list is swapped out first, so p.hovered is already empty while the exit handlers run
        // and the loop walks a list they cannot reach through p.
        hovered.swap(p.hovered);
        for (const auto& h : hovered) exit(h.get());
        if (!enter) {
            p.pointerEnter.Reset();
            return;
        }
    }
    if (p.pointerEnter == enter) return;
    GameObject* common = CommonRoot(p.pointerEnter.get(), enter);
    // Moving between two children of one panel exits the first and enters the second; the panel is
    // their common root and gets neither event. Handles to objects that are gone are dropped from
    // the list on the way.
    for (GameObject* o = p.pointerEnter.get(); o && o != common; o = o->parentObject()) {
        exit(o);
        std::erase_if(p.hovered, [o](const Handle<GameObject>& h) { return h.get() == o || !h; });
    }
    p.pointerEnter = enter;
    for (GameObject* o = enter; o && o != common; o = o->parentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        p.hovered.emplace_back(o);
    }
}

}  // namespace engine
