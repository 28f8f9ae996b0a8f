#pragma once
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/MainUI.h"
#include "ui/UIManagerMake.h"

// ActiveUI's body for a template record, apart from MainUI.h so that a source that only shows,
// hides or finds registered panels need not see the record; included by the sources that open
// panels from templates.

template <typename T>
T* MainUI::ActiveUI(eUIRootType rmType, UI type, UIResc resc, int depth, bool _active, bool _static) {
    if (!UIManager::uiMainMgr()) Initialize();
    UIManager* main = UIManager::uiMainMgr();
    if (!main) return nullptr;
    engine::GameObject* parent = GetRootParent(rmType, depth);
    T* panel = main->Active<T>(static_cast<int>(type), std::move(resc),
                               parent ? parent->transform() : nullptr, false, true);
    if (!panel) return nullptr;
    panel->SetActive(_active);
    panel->SetStatic(_static);
    panel->transform()->SetAsLastSibling();
    return panel;
}
