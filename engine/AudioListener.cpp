#include "engine/AudioListener.h"

#include "engine/GameObject.h"

namespace engine {

bool AudioListener::AnyLive() {
    for (const auto& object : World::objects()) {
        if (object->destroyRequested()) continue;
        for (const auto& c : object->components()) {
            if (dynamic_cast<AudioListener*>(c.get()) && !c->destroyRequested() && c->isActiveAndEnabled())
                return true;
        }
    }
    return false;
}

}  // namespace engine
