/*
 * Hands the base's fades the address of the renderer's own material list, not a copy; without a
 * renderer it logs an error and gives null, so Changing skips the frame.
 */
#include "match/characters/Graphics_LightMapSetter.h"

namespace Zelt::Models {

std::vector<std::shared_ptr<engine::Material>>* Graphics_LightMapSetter::FindTarget() {
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) return &renderer->sharedMaterials;
    engine::Log::Error(
        fmt::format("{0} LightMapSetter : Material find failed! : {1}", Graphics::tag, gameObject()->name()));
    return nullptr;
}

}  // namespace Zelt::Models
