#pragma once
#include "match/presentation/ACamera.h"

// Behind the batter while the pitch is chosen (mirrored for a right-handed batter).
class BatterViewCamera : public ACamera {
  public:
    using ACamera::ACamera;
    void Setup(engine::GameObject* target) override;
};
