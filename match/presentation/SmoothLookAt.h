#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

// Keeps the camera object turned toward a moving object (plus an offset), after every frame: with
// `smooth` by a spherical blend of frame time x damping toward the look rotation, else at once.
// Stands still while the match is paused and without a target.
class SmoothLookAt : public engine::Component {
  public:
    void LateUpdate() override;

    // Follow this object, or nothing.
    void SetTarget(engine::GameObject* go);
    void SetOffset(engine::Vector3 value) { offset = value; }
    void SetDamping(float value) { damping = value; }

    int camNo = 0;  // the camera row the follow came from, for reference
    engine::Handle<engine::Transform> target;
    engine::Vector3 offset;
    bool smooth = true;
    float damping = 3.0f;
};
