#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/animation/AnimatorListener.h"

namespace engine {

// Turns a character's head toward a point: while enabled, in each IK pass of its object's
// animator, it sets the look-at weight and position. Disabled, it leaves the look-at weight at 0.
class HeadLookAt : public Component, public AnimatorListener, public Authored {
  public:
    float weight() const { return weight_; }
    void SetWeight(float weight);  // clamped to [0, 1]
    Vector3 target() const { return target_; }
    void SetTarget(Vector3 target) { target_ = target; }

    void OnAnimatorIK(int layerIndex) override;
    void Fields(FieldVisitor& visitor) override;

  private:
    float weight_ = 1.0f;
    Vector3 target_;
};

}  // namespace engine
