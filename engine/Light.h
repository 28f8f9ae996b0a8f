#pragma once
#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A light: its intensity, colour and the strength of the shadows it casts. The renderer lights
// the scene by the first one it finds, falling along the light's forward axis. Authored as
// {"type": "Light", "intensity": 0.8, "color": [1, 1, 1, 1]}.
class Light : public Component, public Authored {
  public:
    float intensity = 1.0f;
    float shadowStrength = 1.0f;  // 0..1
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
