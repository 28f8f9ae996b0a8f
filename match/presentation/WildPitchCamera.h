#pragma once
#include "match/presentation/ACamera.h"

// Follows a loose ball from behind the plate to where it will be picked up.
class WildPitchCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
    void UpdateTrace() override;
};
