#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

// Projects a material onto the surfaces below it (shadows, markers): where frames are drawn, one
// looking down lays its material's colour on the ground as wide as it projects. Authored with
// its shape and, as a mesh renderer's, "material" and "color".
class Projector : public Component, public Authored {
  public:
    bool orthographic = true;
    float orthographicSize = 1.0f;  // half the height of the projected area, metres
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    std::shared_ptr<Material> material;  // what it projects; none until set

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
