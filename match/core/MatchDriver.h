#pragma once
#include "engine/Component.h"

namespace Match {

// What the match scene does once loading is over: the three entries of the running match from the
// host's frame, fixed-step and after-frame callbacks.
class MatchDriver : public engine::Component {
  protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

}  // namespace Match
