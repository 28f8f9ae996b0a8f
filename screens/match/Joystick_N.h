#pragma once
#include <functional>

#include "engine/Rect.h"
#include "engine/Vector3.h"

// The eight directions of the pitcher's stick: the quadrant (right or left, upper U or lower D),
// then the half of it nearer the vertical (Up in the upper quadrants, Down in the lower ones) or
// the other.
enum class StickDirections {
    None = -1,
    RightU_Up = 0,
    RightU_Down = 1,
    RightD_Up = 2,
    RightD_Down = 3,
    LeftD_Down = 4,
    LeftD_Up = 5,
    LeftU_Down = 6,
    LeftU_Up = 7,
};

// A virtual stick's input logic in screen points: it follows one finger from a touch-down inside
// its input area and reports the knob's offset and one of eight directions, with a dead zone.
class Joystick_N {
  public:
    struct Result {
        engine::Vector2 inputPosition;  // the finger
        engine::Vector2 deltaPosition;  // the knob's offset from the centre
        engine::Vector2 referPosition;  // never set
        StickDirections direction = StickDirections::None;
        void Reset() { *this = Result{}; }
    };
    struct Option {
        bool isAvailable = true;
        float sensitivity = 1.0f;  // not read
    };
    struct Cache {
        int fingerID = -1;
        bool isDragStart = false;
        engine::Vector2 centerPosition;
        engine::Rect controlRect;  // the knob's range
        engine::Rect inputArea;    // where a touch may start
        void Reset() {
            isDragStart = false;
            fingerID = -1;
            centerPosition = {};
        }
    };

    void Init(engine::Rect inputArea) { OnResize(inputArea); }
    void OnResize(engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnRePotiion(engine::Rect controlRect, engine::Vector2 center) {
        caches.controlRect = controlRect;
        caches.centerPosition = center;
    }
    void OnUpdate() { OnTouchEvent(); }
    // One visit of the fingers on the screen (the host has one: the pointer, finger 0): a move or
    // a lift of the tracked finger, or a touch-down (every one is reported to onInit; one inside
    // the input area starts a drag).
    void OnTouchEvent();
    void ResetData();
    // Drops the four callbacks.
    void Clear();

    engine::Vector2 GetDeltaPosition() const { return result.deltaPosition; }
    // None within 5% of the knob range's width from the centre; else by the angle counter-clockwise
    // from the right, 45 degrees a direction.
    StickDirections GetCurrDirection(engine::Vector2 point) const;
    bool IsContain(engine::Vector2 point) const { return caches.inputArea.Contains(point); }
    // The point clamped into the knob range, each axis alone.
    engine::Vector2 ConfineController(engine::Vector2 point) const;
    // 0 <= angle < 360, counter-clockwise from `to`'s direction (1, 0).
    static float Vector2Angle(engine::Vector2 from, engine::Vector2 to);

    std::function<void(engine::Vector2)> onInit;
    std::function<void(const Result&)> onBegin, onMove, onEnd;
    Result result;
    Option options;
    Cache caches;

  private:
    void UpdateResult(engine::Vector2 point);
};
