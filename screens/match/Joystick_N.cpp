/*
 * Reads the pointer once per update and turns it into a drag with begin, move and end callbacks. A
 * touch-down is first announced through onInit, which lets the owner place the centre and the knob
 * range; only then is it tested against the input area. While a drag lasts, UpdateResult refreshes
 * the shared result from the caches, and a lift ends the drag.
 */
#include "screens/match/Joystick_N.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace {

enum class TouchPhase { Began, Moved, Ended, None };

// The host's single finger and what it did since the last frame.
TouchPhase PointerPhase() {
    using engine::Input;
    // Down is asked before held, so a frame that reports both is read as Began and not as Moved.
    if (Input::GetMouseButtonDown(0)) return TouchPhase::Began;
    if (Input::GetMouseButton(0)) return TouchPhase::Moved;
    if (Input::GetMouseButtonUp(0)) return TouchPhase::Ended;
    return TouchPhase::None;
}

constexpr int kFinger = 0;

}  // namespace

void Joystick_N::OnTouchEvent() {
    const TouchPhase phase = PointerPhase();
    if (phase == TouchPhase::None) return;
    const engine::Vector2 point = engine::Input::mousePosition();
    switch (phase) {
        case TouchPhase::Moved:
            // A finger that came down outside the input area and slides into it is ignored,
            // because no drag was started for it.
            if (!caches.isDragStart || caches.fingerID != kFinger) return;
            if (!options.isAvailable) {
                result.Reset();
                return;
            }
            UpdateResult(point);
            if (onMove) onMove(result);
            return;
        case TouchPhase::Ended:
            if (!caches.isDragStart || caches.fingerID != kFinger) return;
            // Inside onEnd isDragStart is already false. The result is not recomputed for the
            // lift, so it keeps what the last begin or move left in it.
            caches.Reset();
            if (onEnd) onEnd(result);
            return;
        case TouchPhase::Began:
            if (caches.isDragStart) return;
            // Has to come before the checks below, as the handler may change isAvailable, the
            // centre and the knob range that they and UpdateResult read.
            if (onInit) onInit(point);
            if (!IsContain(point)) return;
            if (!options.isAvailable) {
                result.Reset();
                return;
            }
            caches.isDragStart = true;
            caches.fingerID = kFinger;
            UpdateResult(point);
            if (onBegin) onBegin(result);
            return;
        case TouchPhase::None:
            return;
    }
}

// The offset comes from the confined point but the direction from the raw one, so a finger beyond
// the knob range still steers by its true angle.
void Joystick_N::UpdateResult(engine::Vector2 point) {
    result.inputPosition = point;
    result.deltaPosition = ConfineController(point) - caches.centerPosition;
    result.direction = GetCurrDirection(point);
}

// Cache::Reset keeps the two rectangles, so the input area need not be set again afterwards.
void Joystick_N::ResetData() {
    result.Reset();
    caches.Reset();
}

void Joystick_N::Clear() {
    onInit = nullptr;
    onBegin = onMove = onEnd = nullptr;
}

// With a range of 450 to 550 in x, a finger at 600 gives 550. The inner max keeps the upper bound
// from falling below the lower one, which std::clamp does not allow.
engine::Vector2 Joystick_N::ConfineController(engine::Vector2 point) const {
    const engine::Rect& r = caches.controlRect;
    return {std::clamp(point.x, r.xMin(), std::max(r.xMin(), r.xMax())),
            std::clamp(point.y, r.yMin(), std::max(r.yMin(), r.yMax()))};
}

// The arc cosine only covers 0 to 180, so the sign of the cross product picks the half: against
// (1, 0), an offset of (0, 1) gives 90 and (0, -1) gives 270. A zero-length vector gives 0.
// Clamping the cosine keeps rounding from pushing it outside what acos accepts.
float Joystick_N::Vector2Angle(engine::Vector2 from, engine::Vector2 to) {
    const float lengths = from.magnitude() * to.magnitude();
    if (lengths <= 0.0f) return 0.0f;
    const float cosine = std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / 3.14159265f;
    const float cross = to.x * from.y - to.y * from.x;
    return cross < 0.0f ? 360.0f - angle : angle;
}

// With a range 200 wide the dead zone reaches 10 from the centre. An offset of (30, 40) is 50 long
// at about 53 degrees, so octant 1, RightU_Up. The table is needed because the enum's values do
// not run in octant order. Just below the right axis, rounding can yield 360 and index 8, which
// the clamp turns into 7.
StickDirections Joystick_N::GetCurrDirection(engine::Vector2 point) const {
    const engine::Vector2 offset = point - caches.centerPosition;
    if (offset.magnitude() <= 0.05f * caches.controlRect.width) return StickDirections::None;
    const float a = Vector2Angle(offset, {1.0f, 0.0f});
    static constexpr StickDirections byOctant[] = {StickDirections::RightU_Down, StickDirections::RightU_Up,
                                                   StickDirections::LeftU_Up,    StickDirections::LeftU_Down,
                                                   StickDirections::LeftD_Up,    StickDirections::LeftD_Down,
                                                   StickDirections::RightD_Down, StickDirections::RightD_Up};
    return byOctant[std::clamp(static_cast<int>(a / 45.0f), 0, 7)];
}
