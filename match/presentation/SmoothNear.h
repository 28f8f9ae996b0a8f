#pragma once
#include "engine/Camera.h"
#include "engine/Object.h"
#include "match/presentation/SmoothTimer.h"

// Changes the camera's near clip distance; ignores Set without a camera.
class SmoothNear : public SmoothTimer {
  public:
    void Awake() override;
    void FixedUpdate() override;

    void Set(float from, float to, float delayTime, float durationTime);

    float orig{};
    float target{};

  protected:
    bool HasTarget() const override;

  private:
    engine::Handle<engine::Camera> camera;
};
