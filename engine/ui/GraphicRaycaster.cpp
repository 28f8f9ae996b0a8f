#include "engine/ui/GraphicRaycaster.h"

#include "engine/GameObject.h"

namespace engine {

bool GraphicRaycaster::Reaches(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        for (GraphicRaycaster* r : o->GetComponents<GraphicRaycaster>()) {
            if (r->enabled()) return true;
        }
    }
    return false;
}

}  // namespace engine
