#include "engine/MeshRenderer.h"

#include "engine/FieldVisitor.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& v) {
    std::string name = sharedMaterials.empty() ? std::string() : sharedMaterials.front()->name;
    v.Field("material", name);
    if (v.reading() && !name.empty()) sharedMaterials = {std::make_shared<Material>(name)};
}

}  // namespace engine
