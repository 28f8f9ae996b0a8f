/*
 * Picks out an object's plain shadow, or adds one, and turns style and distance into the offsets
 * of the copies.
 */
#include "engine/ui/Shadow.h"

#include <typeinfo>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

namespace engine {

Shadow* Shadow::On(GameObject* go) {
    if (!go) return nullptr;
    for (Shadow* s : go->GetComponents<Shadow>()) {
        // The exact type is compared because a derived component, such as an outline, is also
        // listed as a Shadow and must be passed over.
        if (typeid(*s) == typeid(Shadow)) return s;
    }
    return nullptr;
}

Shadow* Shadow::Ensure(GameObject* go) {
    if (!go) return nullptr;
    Shadow* s = On(go);
    return s ? s : go->AddComponent<Shadow>();
}

std::vector<Vector2> Shadow::CopyOffsets() const {
    Vector2 d = effectDistance;
    switch (style) {
        case Style::Shadow:
            return {d};
        case Style::Shadow3:
            // The default distance (1, -1) gives (1, -1), (1, 0) and (0, -1).
            return {d, {d.x, 0}, {0, d.y}};
        case Style::Outline:
            return {d, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        case Style::Outline8:
            return {d, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}, {d.x, 0}, {-d.x, 0}, {0, d.y}, {0, -d.y}};
    }
    return {d};
}

void Shadow::Fields(FieldVisitor& v) {
    v.Field("effectColor", effectColor);
    v.Field("effectDistance", effectDistance);
    v.Field("useGraphicAlpha", useGraphicAlpha);
    v.Enum("style", style, StyleNames);
}

}  // namespace engine
