/*
 * Returns null because ambient light has no object to find.
 */
#include "match/characters/Graphics_AmbientSetter.h"

namespace Zelt::Models {

std::nullptr_t Graphics_AmbientSetter::FindTarget() { return nullptr; }

}  // namespace Zelt::Models
