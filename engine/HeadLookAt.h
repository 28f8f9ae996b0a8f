#pragma once
#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/Vector3.h"

namespace engine {

// A character's head look-at: while enabled it turns the head toward a world target, blended with
// the body's own pose by a weight in [0, 1]. No pose is drawn here; what the head would look at is
// kept so that callers and tests can read it back.
class HeadLookAt : public Component {
  public:
    float weight() const { return weight_; }
    // Clamped to [0, 1].
    void SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }
    Vector3 target() const { return target_; }
    void SetTarget(Vector3 target) { target_ = target; }

  private:
    float weight_ = 0;
    Vector3 target_{};
};

}  // namespace engine
