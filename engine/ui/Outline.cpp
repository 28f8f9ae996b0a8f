/*
 * Looks up an object's outline or adds one on demand; Ensure reuses an existing outline, so
 * repeated calls do not stack them.
 */
#include "engine/ui/Outline.h"

#include "engine/GameObject.h"

namespace engine {

Outline* Outline::On(GameObject* go) { return go ? go->GetComponent<Outline>() : nullptr; }

Outline* Outline::Ensure(GameObject* go) {
    if (!go) return nullptr;
    Outline* o = On(go);
    return o ? o : go->AddComponent<Outline>();
}

}  // namespace engine
