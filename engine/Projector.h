#pragma once
#include "engine/Component.h"

namespace engine {

// Projects a material onto the surfaces below it (shadows, markers). No image is drawn; the
// projection's shape is kept as plain state.
class Projector : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 1.0f;  // half the height of the projected area, metres
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
};

}  // namespace engine
