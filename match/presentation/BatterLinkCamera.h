#pragma once
#include "match/presentation/ACamera.h"

// Stays five metres out from the batter's neck on the line from the target, at head height.
class BatterLinkCamera : public ACamera {
  public:
    explicit BatterLinkCamera(GameCamera& camera) : ACamera(camera, true) {}
    void Setup(engine::GameObject* target) override;
    void UpdateTrace() override;
};
