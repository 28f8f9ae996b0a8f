#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

// Something drawn with materials, while it is enabled. Nothing is drawn on this host.
class Renderer : public Component {
  public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
};

}  // namespace engine
