#pragma once
#include "match/presentation/ACamera.h"
#include "match/sim/core/CustomTimer.h"

// The freeze at the moment of the user's hit: the ball creeps out of the zone along its line while
// the camera swings round beside it.
class HitImpactCamera : public ACamera {
  public:
    explicit HitImpactCamera(GameCamera& camera) : ACamera(camera, true) {}
    void Setup(engine::GameObject* target) override;
    void UpdateTrace() override;

    CustomTimer timer;
};
