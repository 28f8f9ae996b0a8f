#pragma once
#include "engine/Vector3.h"

namespace engine {

// A component that can refuse pointer hits on the elements below it (masks, canvas groups).
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
