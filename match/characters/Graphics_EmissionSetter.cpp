/*
 * Picks the material to drive by name, logging an error and returning null if none fits.
 */
#include "match/characters/Graphics_EmissionSetter.h"

#include "engine/Renderer.h"

namespace Zelt::Models {

engine::Material* Graphics_EmissionSetter::FindTarget() {
    // Null slots are skipped; an empty `mtrl` matches the first material present.
    if (const auto* renderer = gameObject()->GetComponent<engine::Renderer>())
        for (const auto& material : renderer->sharedMaterials)
            if (material && material->name.find(mtrl) != std::string::npos) return material.get();
    engine::Log::Error(fmt::format("{0} EmissionSetter : Material find failed! : {1}, {2}", Graphics::tag,
                                   mtrl, gameObject()->name()));
    return nullptr;
}

}  // namespace Zelt::Models
