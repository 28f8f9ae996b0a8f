#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace engine {

// How many bones may move a vertex.
enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

// A mesh bent by a skeleton: entry i of `bones` moves the mesh's bone i (a missing bone is null).
// Authored as {"type": "SkinnedMeshRenderer", "mesh": "Bat_01_A", "bones": [{"bone": "Bip001 Prop2"}],
// "updateWhenOffscreen": false}.
class SkinnedMeshRenderer : public Renderer, public Authored {
  public:
    void Fields(FieldVisitor& v) override;

    std::vector<Handle<Transform>> bones;
    std::shared_ptr<const Mesh> sharedMesh;
    bool updateWhenOffscreen = false;
    SkinQuality quality = SkinQuality::Auto;
};

}  // namespace engine
