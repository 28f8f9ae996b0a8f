/*
 * Turns raw touches into a drag by one finger and reports it through four callbacks. OnTouchEvent
 * is polled: an accepted touch stores its finger id in caches, and later phases count only for
 * that id. Each position goes through UpdateResult, which refills the single result passed to the
 * handlers. The owner may move the area and centre through OnRePotiion, even from within onInit.
 */
#include "ui/Joystick_N.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

void Joystick_N::OnRePotiion(engine::Rect controlRect, engine::Vector2 center) {
    caches.controlRect = controlRect;
    caches.centerPosition = center;
}

void Joystick_N::ResetData() {
    result.Reset();
    caches.Reset();
}

// Drops the handlers only; options, result and caches keep their values.
void Joystick_N::Clear() {
    onInit = nullptr;
    onBegin = nullptr;
    onMove = nullptr;
    onEnd = nullptr;
}

// Clamps to a rectangle, not a circle, so the corners can be reached: in an area from (0, 0) to
// (100, 100), the point (130, 40) becomes (100, 40).
engine::Vector2 Joystick_N::ConfineController(engine::Vector2 point) const {
    const engine::Rect& r = caches.controlRect;
    return {std::clamp(point.x, r.xMin(), r.xMax()), std::clamp(point.y, r.yMin(), r.yMax())};
}

// Degrees from the positive x axis towards positive y: from (0, 0), the point (1, 1) gives 45 and
// (1, -1) gives 315. Equal points give 0.
float Joystick_N::Vector2Angle(engine::Vector2 from, engine::Vector2 to) {
    // In double, so a vector on a diagonal gives its 45 degrees exactly once narrowed to float.
    const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0) return 0.0f;
    // Rounding could push the ratio just past 1, where acos gives NaN, hence the clamp. As acos
    // covers only 0 to 180, a negative dy is mirrored below.
    const double angle = std::acos(std::clamp(dx / length, -1.0, 1.0)) * (180.0 / 3.14159265358979323846);
    return static_cast<float>(dy < 0.0 ? 360.0 - angle : angle);
}

StickDirections Joystick_N::GetCurrDirection(engine::Vector2 point) const {
    const engine::Vector2 c = caches.centerPosition;
    const float dx = point.x - c.x, dy = point.y - c.y;
    // A dead zone of a twentieth of the area's width: in an area 200 wide, a point within 10 of
    // the centre has no direction.
    if (std::sqrt(dx * dx + dy * dy) <= 0.05f * caches.controlRect.width) return StickDirections::None;
    const float a = Vector2Angle(c, point);
    static constexpr StickDirections kByOctant[8] = {
        StickDirections::RightU_Down, StickDirections::RightU_Up, StickDirections::LeftU_Up,
        StickDirections::LeftU_Down,  StickDirections::LeftD_Up,  StickDirections::LeftD_Down,
        StickDirections::RightD_Down, StickDirections::RightD_Up};
    // An angle of 100 gives index 2, LeftU_Up. One just under 360 can round up to 360 as a float,
    // giving 8, which the clamp brings back to the last entry.
    return kByOctant[std::clamp(static_cast<int>(a / 45.0f), 0, 7)];
}

void Joystick_N::UpdateResult(engine::Vector2 point) {
    result.inputPosition = point;
    const engine::Vector2 confined = ConfineController(point);
    result.deltaPosition = {confined.x - caches.centerPosition.x, confined.y - caches.centerPosition.y};
    // Uses the unconfined point, so the direction still follows a finger outside the area while
    // the delta stops at the edge.
    result.direction = GetCurrDirection(point);
}

void Joystick_N::OnTouchEvent() {
    using engine::TouchPhase;
    // A copy: the handlers may touch the input.
    const std::vector<engine::Touch> touches = engine::Input::touches();
    for (const engine::Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!caches.isDragStart || touch.fingerId != caches.fingerID) continue;
                if (options.isAvailable) {
                    UpdateResult(touch.position);
                    if (onMove) onMove(result);
                } else {
                    result.Reset();
                }
                return;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (!caches.isDragStart || touch.fingerId != caches.fingerID) continue;
                // Only caches are reset before onEnd, so the handler receives what the last update
                // left in result.
                caches.Reset();
                if (onEnd) onEnd(result);
                return;
            case TouchPhase::Began:
                if (caches.isDragStart) return;
                // Comes before the checks below because the handler may change the availability
                // they test and the centre that UpdateResult measures from.
                if (onInit) onInit(touch.position);
                if (!IsContain(touch.position)) continue;
                if (options.isAvailable) {
                    caches.isDragStart = true;
                    caches.fingerID = touch.fingerId;
                    UpdateResult(touch.position);
                    if (onBegin) onBegin(result);
                } else {
                    result.Reset();
                }
                return;
        }
    }
}
