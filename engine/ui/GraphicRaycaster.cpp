/*
 * Walks from the object up through its parents and stops at the first enabled raycaster not
 * awaiting destruction; a null object gives false.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/CachedCast.h"
#include "engine/GameObject.h"

namespace engine {

bool GraphicRaycaster::Reaches(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            if (CachedCast<const GraphicRaycaster>(static_cast<const Component*>(c.get())) &&
                !c->destroyRequested() && c->enabled())
                return true;
        }
    }
    return false;
}

}  // namespace engine
