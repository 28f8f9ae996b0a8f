/*
 * Switches a scene object at once, or hands the change to a lerp that takes effect only as Update
 * is called.
 */
#include "match/characters/ObjectActive.h"

#include "engine/GameObject.h"

namespace Zelt::Models {

ObjectActive::ObjectActive(engine::GameObject* go) : go(go) {}

bool ObjectActive::GetActive() const { return go && go->activeSelf(); }

void ObjectActive::SetActive(bool value, float chgTime) {
    if (!go || go->activeSelf() == value) return;
    if (chgTime <= 0.0f) return go->SetActive(value);
    lerp.Active(go->activeSelf(), value, chgTime);
}

void ObjectActive::Update(float deltaTime) {
    if (!go || !lerp.isActive()) return;
    const bool state = lerp.Update(deltaTime);
    // The object is touched only when the lerp's state differs from its own, not in each frame of
    // the change.
    if (state != go->activeSelf()) go->SetActive(state);
}

}  // namespace Zelt::Models
