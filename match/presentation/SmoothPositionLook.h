#pragma once
#include "engine/Vector3.h"
#include "match/presentation/SmoothTimer.h"

// Turns the camera object to look at a point that glides from one place to another.
class SmoothPositionLook : public SmoothTimer {
  public:
    void FixedUpdate() override;

    void Set(engine::Vector3 from, engine::Vector3 to, float delayTime, float durationTime);

    engine::Vector3 orig{};
    engine::Vector3 target{};

  protected:
    bool HasTarget() const override;
};
