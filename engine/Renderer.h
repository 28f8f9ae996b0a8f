#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

// Something drawn with materials, while it is enabled. Nothing is drawn on this host.
class Renderer : public Component {
  public:
    // Drawn this frame: the host has no cameras to cull with, so whatever is enabled on an active
    // object counts as seen.
    bool isVisible() const { return isActiveAndEnabled(); }

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool receiveShadows = true;
};

}  // namespace engine
