/*
 * Sends the named method through the target's handle, doing nothing when that is null.
 */
#include "engine/Event.h"

#include "engine/GameObject.h"

namespace engine {

void PersistentCall::Send() const {
    if (GameObject* object = target.get()) object->SendMessage(method);
}

}  // namespace engine
