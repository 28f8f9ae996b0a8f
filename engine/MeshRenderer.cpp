#include "engine/MeshRenderer.h"

#include "engine/FieldVisitor.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& v) {
    std::string name = sharedMaterials.empty() ? std::string() : sharedMaterials.front()->name;
    v.Field("material", name);
    if (v.reading() && !name.empty()) sharedMaterials = {std::make_shared<Material>(name)};
    Color colour = material() ? material()->GetColor("_MainCol") : Color::clear();
    if (v.reading() || colour != Color::clear()) v.Field("color", colour);
    if (v.reading() && colour != Color::clear()) {
        if (sharedMaterials.empty()) sharedMaterials = {std::make_shared<Material>()};
        sharedMaterials.front()->SetColor("_MainCol", colour);
    }
}

}  // namespace engine
