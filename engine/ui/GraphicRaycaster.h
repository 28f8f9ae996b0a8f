#pragma once
#include "engine/Component.h"

namespace engine {

// Lets pointer events reach the graphics of the canvas on its object and of the canvases nested
// in it. A canvas tree without one is drawn but not touched.
class GraphicRaycaster : public Component {
  public:
    // Whether a raycaster at or above the object lets its graphics be hit.
    static bool Reaches(const GameObject* object);
};

}  // namespace engine
