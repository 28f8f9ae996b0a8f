#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Shadow.h"

namespace engine {

// An outline: a shadow of four copies around the graphic.
class Outline : public Shadow {
  public:
    Outline() { style = Style::Outline; }
    // The outline on the object, or null; the Ensure form adds one when missing.
    static Outline* On(GameObject* go) { return go ? go->GetComponent<Outline>() : nullptr; }
    static Outline* Ensure(GameObject* go) {
        if (!go) return nullptr;
        Outline* o = On(go);
        return o ? o : go->AddComponent<Outline>();
    }
};

}  // namespace engine
