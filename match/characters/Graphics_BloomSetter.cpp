/*
 * Looks for the volume on the setter's own object; one without bloom counts as missing, because
 * BloomData could neither read nor write it.
 */
#include "match/characters/Graphics_BloomSetter.h"

namespace Zelt::Models {

engine::PostProcessVolume* Graphics_BloomSetter::FindTarget() {
    engine::PostProcessVolume* volume = gameObject()->GetComponent<engine::PostProcessVolume>();
    if (volume && volume->profile.bloom) return volume;
    engine::Log::Error(fmt::format("{0} BloomSetter : PostProcessVolume's Bloom find failed! : {1}",
                                   Graphics::tag, gameObject()->name()));
    return nullptr;
}

}  // namespace Zelt::Models
