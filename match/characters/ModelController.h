#pragma once
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// Spins a displayed model about its vertical axis while the primary pointer drags across it:
// half a degree of yaw per pixel.
class ModelController {
  public:
    explicit ModelController(engine::GameObject* go);
    // One step of the drag; call once a frame.
    void Update();
    // Back to no rotation.
    void Reset();

    engine::Handle<engine::GameObject> target;
    float modelY = 0.0f;
};
