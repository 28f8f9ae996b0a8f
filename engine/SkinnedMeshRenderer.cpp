/*
 * Reads and writes the renderer's authored fields through one visitor, the mesh by name alone.
 */
#include "engine/SkinnedMeshRenderer.h"

#include "engine/FieldVisitor.h"

namespace engine {

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
    std::string mesh = sharedMesh ? sharedMesh->name : std::string();
    v.Field("mesh", mesh);
    // Each read makes a new Mesh, even for a repeated name.
    if (v.reading()) sharedMesh = mesh.empty() ? nullptr : std::make_shared<const Mesh>(Mesh{mesh});
    v.List("bones", bones, [](FieldVisitor& item, Handle<Transform>& bone) { item.Ref("bone", bone); });
    v.Field("updateWhenOffscreen", updateWhenOffscreen);
}

}  // namespace engine
