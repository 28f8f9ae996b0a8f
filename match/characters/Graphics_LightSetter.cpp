/*
 * Looks the light up anew for each Setting and fading frame.
 */
#include "match/characters/Graphics_LightSetter.h"

namespace Zelt::Models {

engine::Light* Graphics_LightSetter::FindTarget() { return gameObject()->GetComponent<engine::Light>(); }

}  // namespace Zelt::Models
