/*
 * Exposes only the first material to authoring; reading one replaces the whole list, while a null
 * result leaves it unchanged.
 */
#include "engine/MeshRenderer.h"

#include "engine/AuthoredMaterial.h"
#include "engine/FieldVisitor.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& v) {
    std::shared_ptr<Material> first = sharedMaterials.empty() ? nullptr : sharedMaterials.front();
    AuthoredMaterial::Fields(v, first);
    if (v.reading() && first) sharedMaterials = {std::move(first)};
}

}  // namespace engine
