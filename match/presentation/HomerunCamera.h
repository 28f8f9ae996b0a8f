#pragma once
#include "match/presentation/ACamera.h"

// Keeps looking at the home run's target.
class HomerunCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
    void UpdateTrace() override;
};
