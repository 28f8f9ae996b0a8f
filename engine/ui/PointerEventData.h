#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

class Graphic;

// The topmost thing under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Vector2 screenPosition;
    int depth = 0;  // 0 for the topmost hit
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// What a UI event handler is told. A handler that uses the event marks it used.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// The pointer's state as the event system tracks it between press and release.
struct PointerEventData : BaseEventData {
    Vector2 position;       // now, in screen pixels
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    Handle<GameObject> pointerEnter;     // the object the pointer is over
    Handle<GameObject> pointerPress;     // the object that took the press (its down or click handler)
    Handle<GameObject> rawPointerPress;  // the object under the press, handler or not
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;  // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Handle<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
