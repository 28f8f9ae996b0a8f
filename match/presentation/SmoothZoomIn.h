#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

// Narrows the camera's view as the followed object moves away on the ground: 50 degrees beside
// it, 10 degrees at 50 m and beyond, after every frame.
class SmoothZoomIn : public engine::Component {
  public:
    void LateUpdate() override;

    void SetTarget(engine::GameObject* go);
    void SetOffset(engine::Vector3 value) { offset = value; }
    void SetDamping(float value) { damping = value; }

    int camNo = 0;  // the camera row the follow came from, for reference
    engine::Handle<engine::Transform> target;
    engine::Vector3 offset;
    bool smooth = true;
    float damping = 3.0f;
};
