#pragma once
#include "engine/Vector3.h"
#include "match/presentation/SmoothTimer.h"

// Moves the camera object's world position from one point to another.
class SmoothMove : public SmoothTimer {
  public:
    void FixedUpdate() override;

    void Set(engine::Vector3 from, engine::Vector3 to, float delayTime, float durationTime);
    // From where the object stands now.
    void Set(engine::Vector3 to, float delayTime, float durationTime);
    engine::Vector3 orig{};
    engine::Vector3 target{};

  protected:
    bool HasTarget() const override;
};
