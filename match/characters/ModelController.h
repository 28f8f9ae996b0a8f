#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"

// Spins a displayed model about its vertical axis while the primary pointer drags across it:
// half a degree of yaw per pixel.
class ModelController {
  public:
    explicit ModelController(engine::GameObject* go) : target(go) {}
    // One step of the drag; call once a frame.
    void Update();
    // Back to no rotation.
    void Reset();

    engine::Handle<engine::GameObject> target;
    float modelY = 0.0f;
};
