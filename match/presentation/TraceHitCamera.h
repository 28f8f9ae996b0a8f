#pragma once
#include "match/presentation/ACamera.h"

// Follows a batted ball out to where it lands or is caught: the farther, the wider and the longer.
class TraceHitCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
    void UpdateTrace() override;
};
