#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"

// Keeps its object over a target on the ground plane at its own height, optionally facing down.
class FollowDisplay : public engine::Component {
  public:
    engine::Handle<engine::Transform> targetTranform;
    bool isLockRotate = false;

  protected:
    void Update() override;
};
