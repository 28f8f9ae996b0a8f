#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A light: its intensity, colour and the strength of the shadows it casts. Nothing is lit on this
// host; the values read back as set.
class Light : public Component {
  public:
    float intensity = 1.0f;
    float shadowStrength = 1.0f;  // 0..1
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
