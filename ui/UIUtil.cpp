#include "ui/UIUtil.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

void UIUtil::SetActive(engine::GameObject* go, bool value) {
    if (go && go->activeSelf() != value) go->SetActive(value);
}

void UIUtil::SetActive(engine::Component* component, bool value) {
    if (component) SetActive(component->gameObject(), value);
}
