/*
 * Swaps the module UI through a factory callback and forwards state changes and updates to it,
 * doing nothing while there is none.
 */
#include "match/flow/GameModuleUI.h"

bool GameModuleUI::Change(PlayModuleType type, bool force, GameStateType state) {
    if (curModuleUI) {
        if (curModuleUI->GetModuleType() == type || !force) return false;
        // The old UI goes before the factory is asked, so a failure leaves none, whereas
        // GameModule keeps its old module.
        curModuleUI->Destroy();
        curModuleUI.reset();
    }
    if (!onGetModuleUI) return false;
    curModuleUI = Create(type);
    if (!curModuleUI || !curModuleUI->Initialize()) {
        curModuleUI.reset();
        return false;
    }
    curModuleUI->OnModuleChanged(curModuleUI->GetModuleType());
    // Without force the new UI is initialised but not entered here.
    if (force) curModuleUI->OnEnter(state);
    return true;
}

std::unique_ptr<ModuleUI> GameModuleUI::Create(PlayModuleType type) const {
    return onGetModuleUI ? onGetModuleUI(type) : nullptr;
}

void GameModuleUI::Enter(GameStateType state) {
    if (curModuleUI) curModuleUI->OnEnter(state);
}

void GameModuleUI::Update(GameStateType state) {
    if (curModuleUI) curModuleUI->OnUpdate(state);
}

void GameModuleUI::Exit(GameStateType state) {
    if (curModuleUI) curModuleUI->OnExit(state);
}
