#pragma once
#include "match/presentation/ACamera.h"

// Follows the shot's target with the look-at mover.
class TraceTargetCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
};
