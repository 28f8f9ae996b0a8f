#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}  // namespace engine

// Keeps its object over a target on the ground plane: the target's x and z, its own height.
// Authored as {"type": "HUDFollow", "targetTranform": "path"}; the target is set in the scene.
class HUDFollow : public engine::Component, public engine::Authored {
  public:
    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Transform> targetTranform;

  private:
    void Update() override;
};
