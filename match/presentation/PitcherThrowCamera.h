#pragma once
#include "match/presentation/ACamera.h"

// Zooms in on the user's pitch as it is thrown; the camera stays where it is.
class PitcherThrowCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
};
