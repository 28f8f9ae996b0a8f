#pragma once
#include <memory>

#include "engine/Color.h"

namespace engine {

class Material;

// The scene's lighting settings, one set per world: the ambient colour and the sky-box material.
// Nothing is lit on this host; the values read back as set.
class RenderSettings {
  public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    // None until one is set. The sky is turned every frame: this reads it without a copy, good
    // until the next SetSkybox.
    static const std::shared_ptr<Material>& skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
};

}  // namespace engine
