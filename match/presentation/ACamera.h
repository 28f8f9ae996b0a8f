#pragma once
#include <cstddef>
#include <span>

#include "engine/Vector3.h"

namespace engine {
class GameObject;
}

class GameCamera;

// A camera kind: what moves the match camera while a shot of its kind lasts. Every operation is
// empty here.
class ACamera {
  public:
    explicit ACamera(GameCamera& camera, bool tracesPlay = false)
        : gameCamera_(camera), tracesPlay_(tracesPlay) {}
    virtual ~ACamera() = default;

    GameCamera& gameCamera() const { return gameCamera_; }
    // Whether UpdateTrace changes what the play reads (the ball, the camera's place); the other
    // kinds' traces only aim the eye.
    bool tracesPlay() const { return tracesPlay_; }

    virtual void Setup(engine::GameObject*) {}
    virtual void UpdateFOV() {}
    virtual void UpdateTrace() {}
    virtual void UpdateMoveCamera() {}

  protected:
    // +1 or -1, multiplied into every x value of the kind's table.
    static float PitcherHandSign();  // -1 for a left-handed pitcher
    static float BatterHandSign();   // +1 for a left-handed batter
    // The batted ball's look point: its first landing for a home run or a ground-rule double,
    // else while it is a batted ball the point the simulation gives the camera; false otherwise.
    static bool BallLookPoint(engine::Vector3& point);
    // The pitcher's and batter's view: a move from the start to the end point (the camera placed
    // at the start at once), a zoom and a fixed look point, all over the move time. `value` is the
    // kind's twelve-value table, by index.
    void SetupView(std::span<const float, 12> value, float sign);

  private:
    GameCamera& gameCamera_;
    bool tracesPlay_;
};
