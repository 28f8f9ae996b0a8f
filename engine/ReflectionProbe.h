#pragma once
#include "engine/Component.h"

namespace engine {

// A reflection probe: how strongly it reflects its surroundings. Nothing is drawn on this host.
class ReflectionProbe : public Component {
  public:
    float intensity = 1.0f;
};

}  // namespace engine
