#pragma once
#include <type_traits>

#include "engine/GameObject.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

// MakeUI's body, apart from UIBase.h so that every panel's header need not see the whole object
// model; included by the sources that make panels.
template <typename T>
T* UIBase::MakeUI(engine::Transform* uiParent, UIResc uiResc, bool _active, bool _addComponent) {
    static_assert(std::is_base_of_v<UIBase, T>, "MakeUI makes panels");
    engine::GameObject* clone = Clone(uiParent, uiResc);
    if (!clone) return nullptr;
    T* panel = clone->GetComponent<T>();
    if (!panel && _addComponent) panel = clone->AddComponent<T>();
    if (!panel) {
        MissingComponent();
        return nullptr;
    }
    Attach(clone, uiParent);
    panel->Init();
    panel->SetActive(_active);
    return panel;
}
