/*
 * Handles both directions in one pass: writing gives the name and any colour other than clear,
 * while reading builds a new material from a name and sets a colour that is not clear, making an
 * unnamed material if none exists.
 */
#include "engine/AuthoredMaterial.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Material.h"

namespace engine {

void AuthoredMaterial::Fields(FieldVisitor& v, std::shared_ptr<Material>& material) {
    std::string name = material ? material->name : std::string();
    v.Field("material", name);
    if (v.reading() && !name.empty()) material = std::make_shared<Material>(name);
    Color colour = material ? material->GetColor("_MainCol") : Color::clear();
    if (v.reading() || colour != Color::clear()) v.Field("color", colour);
    if (v.reading() && colour != Color::clear()) {
        if (!material) material = std::make_shared<Material>();
        material->SetColor("_MainCol", colour);
    }
}

}  // namespace engine
