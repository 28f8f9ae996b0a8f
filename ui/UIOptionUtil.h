#pragma once
#include "ui/UIOption.h"

namespace engine {
class GameObject;
class Graphic;
class RectTransform;
class Selectable;
}  // namespace engine

namespace Zelt::UI {

// Sets the state of the UIOption on an element's object; nothing when either is missing.
class UIOptionUtil {
  public:
    static void SetOption(engine::GameObject* go, UIOption::State state);
    static void SetOption(engine::RectTransform* rt, UIOption::State state);
    static void SetOption(engine::Graphic* graphic, UIOption::State state);
    static void SetOption(engine::Selectable* selectable, UIOption::State state);
};

}  // namespace Zelt::UI
