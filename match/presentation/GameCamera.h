#pragma once
#include "engine/Camera.h"
#include "engine/Object.h"

// The match's camera rig; the match's conversions between the field and the screen go through
// its camera.
class GameCamera {
  public:
    // The rig's camera, or null once it is gone.
    engine::Camera* cam() const { return camera.get(); }

    engine::Handle<engine::Camera> camera;
};
