#pragma once
#include "engine/Component.h"

namespace engine {

// Advances the tweens each frame from a hidden object kept across scene loads; made by the
// tween library when the first tween is made. Destroying it drops every tween.
class TweenRunner : public Component {
  public:
    static void Ensure();

  protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace engine
