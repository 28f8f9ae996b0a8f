/*
 * Connects a practice match to the scene's UI: Initialize opens the panels and adds the practice
 * panel to the scene's state list, then states are handed to the scene UI, which owns that list.
 * Without a scene UI, Initialize fails and the other calls do nothing.
 */
#include "screens/content/PracticeModuleUI.h"

#include "engine/GameObject.h"
#include "match/flow/GameStateUI.h"
#include "screens/content/PracticeModePlayUI.h"
#include "screens/content/PracticeUITypes.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/UIManagerMake.h"

bool PracticeModuleUI::Initialize() {
    if (!sceneUI) return false;
    // Registration comes before the panel is opened, as PracticeModePlayUI is one of these types.
    PracticeUITypes::Register();
    if (activeControls) activeControls(*sceneUI);
    auto* panel = sceneUI->Active<PracticeModePlayUI>(
        GamePlaySceneUI::PracticeModePlay, UIResc("GamePlay", "PracticeModePlayUI"), nullptr, false, true);
    if (panel && sceneUI->gameStateUI()) sceneUI->gameStateUI()->Add(panel);
    return true;
}

void PracticeModuleUI::Destroy() {
    if (!sceneUI) return;
    // The control panels it opened follow the states too.
    if (sceneUI->gameStateUI()) sceneUI->gameStateUI()->Clear();
    sceneUI->SetActiveAll(false, nullptr);
}

void PracticeModuleUI::OnEnter(GameStateType state) {
    if (sceneUI) sceneUI->OnEnter(state);
}

void PracticeModuleUI::OnUpdate(GameStateType state) {
    if (sceneUI) sceneUI->OnUpdate(state);
}

void PracticeModuleUI::OnExit(GameStateType state) {
    if (sceneUI) sceneUI->OnExit(state);
}
