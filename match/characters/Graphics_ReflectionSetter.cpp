/*
 * Looks the probe up anew for each Setting and fading frame.
 */
#include "match/characters/Graphics_ReflectionSetter.h"

namespace Zelt::Models {

engine::ReflectionProbe* Graphics_ReflectionSetter::FindTarget() {
    return gameObject()->GetComponent<engine::ReflectionProbe>();
}

}  // namespace Zelt::Models
