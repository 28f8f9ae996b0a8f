#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

// Keeps the camera object turned toward a moving object (plus an offset), after every frame: with
// `smooth` by a spherical blend of frame time x damping toward the look rotation, else at once.
// Stands still while the match is paused and without a target, and where no frames are drawn.
class SmoothLookAt : public engine::Component {
  public:
    void LateUpdate() override;

    // Follow this object, or nothing. Where no frames are drawn when it is set (the screen is asked
    // once a follow), the camera is not turned.
    void SetTarget(engine::GameObject* go);
    void SetOffset(engine::Vector3 value) { offset = value; }
    void SetDamping(float value) { damping = value; }

    int camNo = 0;  // the camera row the follow came from, for reference
    engine::Handle<engine::Transform> target;
    engine::Vector3 offset;
    bool smooth = true;
    float damping = 3.0f;

  protected:
    // Off the after-frame walk until it follows something.
    void Awake() override;
};
