#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"

// Keeps a shadow just above the ground under its target.
class ShadowFollow : public engine::Component {
  public:
    engine::Handle<engine::Transform> TargetTransform;

  protected:
    void Update() override;
};
