#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws. Authored as {"type": "MeshFilter", "mesh":
// "Stadium/Park/Grass"}.
class MeshFilter : public Component, public Authored {
  public:
    std::shared_ptr<const Mesh> sharedMesh;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
