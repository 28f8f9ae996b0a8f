/*
 * Searches the world's objects and stops at the first listener that is enabled on an active
 * object, passing over listeners and objects already marked for destruction.
 */
#include "engine/AudioListener.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

bool AudioListener::AnyLive() {
    for (GameObject* object : World::Objects()) {
        if (object->destroyRequested()) continue;
        for (const auto& c : object->components()) {
            if (dynamic_cast<AudioListener*>(c.get()) && !c->destroyRequested() && c->isActiveAndEnabled())
                return true;
        }
    }
    return false;
}

}  // namespace engine
