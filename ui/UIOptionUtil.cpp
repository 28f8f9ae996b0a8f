/*
 * Puts an interaction state on the UIOption of an element. The overloads for element parts check
 * their pointer, step to the owning object and end in the GameObject overload, which alone looks
 * up the component and passes the state on.
 */
#include "ui/UIOptionUtil.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Zelt::UI {

void UIOptionUtil::SetOption(engine::GameObject* go, UIOption::State state) {
    if (!go) return;
    if (auto* option = go->GetComponent<UIOption>()) option->SetOption(state);
}

void UIOptionUtil::SetOption(engine::RectTransform* rt, UIOption::State state) {
    if (rt) SetOption(rt->gameObject(), state);
}

void UIOptionUtil::SetOption(engine::Graphic* graphic, UIOption::State state) {
    if (graphic) SetOption(graphic->gameObject(), state);
}

void UIOptionUtil::SetOption(engine::Selectable* selectable, UIOption::State state) {
    if (selectable) SetOption(selectable->gameObject(), state);
}

}  // namespace Zelt::UI
