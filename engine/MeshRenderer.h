#pragma once
#include "engine/Authored.h"
#include "engine/Renderer.h"

namespace engine {

// The mesh of the object's MeshFilter drawn with its materials. Authored as {"type":
// "MeshRenderer", "material": "Name", "color": [r, g, b, a]}: a material of that name of its own,
// its "_MainCol" the colour when one is given (the mesh's colours are multiplied by it; under 1
// alpha it is see-through).
class MeshRenderer : public Renderer, public Authored {
  public:
    // The first material, or null.
    Material* material() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
