#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

class GameObject;

// An outline: a shadow of four copies around the graphic.
class Outline : public Shadow {
  public:
    Outline() { style = Style::Outline; }
    // The outline on the object, or null; the Ensure form adds one when missing.
    static Outline* On(GameObject* go);
    static Outline* Ensure(GameObject* go);
};

}  // namespace engine
