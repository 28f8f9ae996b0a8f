#pragma once
#include "engine/Authored.h"
#include "engine/Renderer.h"

namespace engine {

// A mesh drawn with its materials. Authored as {"type": "MeshRenderer", "material": "Name"}: a
// material of that name of its own.
class MeshRenderer : public Renderer, public Authored {
  public:
    // The first material, or null.
    Material* material() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
