#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {

class Texture;

// A reflection probe: how strongly it reflects its surroundings, and what. Nothing is drawn on this host.
class ReflectionProbe : public Component {
  public:
    float intensity = 1.0f;
    // The cubemap it reflects instead of a baked one; none by default.
    std::shared_ptr<const Texture> customBakedTexture;
};

}  // namespace engine
