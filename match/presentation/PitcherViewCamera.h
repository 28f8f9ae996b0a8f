#pragma once
#include "match/presentation/ACamera.h"

// Over the pitcher's shoulder while the pitch is chosen (mirrored for a left-handed pitcher).
class PitcherViewCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
};
