#pragma once
#include <functional>

#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "ui/StickDirections.h"

// The virtual stick's input: follows one finger from its touch inside the input area, measures
// the knob's offset from the centre and one of eight directions (none inside a dead zone of 5 %
// of the knob range's width), and reports the begin, move and end of the drag.
class Joystick_N {
  public:
    struct Result {
        engine::Vector2 inputPosition;
        engine::Vector2 deltaPosition;
        engine::Vector2 referPosition;
        StickDirections direction = StickDirections::None;
        void Reset() { *this = Result{}; }
    };
    struct Option {
        bool isAvailable = true;
        float sensitivity = 1.0f;
    };
    struct Cache {
        int fingerID = -1;
        bool isDragStart = false;
        engine::Vector2 centerPosition;
        engine::Rect controlRect;
        engine::Rect inputArea;
        void Reset() {
            isDragStart = false;
            fingerID = -1;
            centerPosition = {};
        }
    };

    void Init(engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnResize(engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnRePotiion(engine::Rect controlRect, engine::Vector2 center);
    void OnUpdate() { OnTouchEvent(); }
    // Visits this frame's touches in order until one is handled.
    void OnTouchEvent();
    void ResetData();
    void Clear();

    engine::Vector2 GetDeltaPosition() const { return result.deltaPosition; }
    StickDirections GetCurrDirection(engine::Vector2 point) const;
    bool IsContain(engine::Vector2 point) const { return caches.inputArea.Contains(point); }
    engine::Vector2 ConfineController(engine::Vector2 point) const;
    // Degrees counter-clockwise from the positive x axis, 0 to under 360.
    static float Vector2Angle(engine::Vector2 from, engine::Vector2 to);

    std::function<void(engine::Vector2)> onInit;
    std::function<void(const Result&)> onBegin, onMove, onEnd;
    Result result;
    Option options;
    Cache caches;

  private:
    void UpdateResult(engine::Vector2 point);
};
