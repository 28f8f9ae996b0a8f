/*
 * Opens the match panels on the scene UI and then hands each game state straight to it. The module
 * keeps no state but the sceneUI pointer, and without one every call does nothing.
 */
#include "screens/match/SinglePlayModuleUI.h"

#include "screens/match/MatchActionPlayUI.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchControlComponentTypes.h"
#include "screens/match/MatchDefenderUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MinimapUI.h"
#include "ui/GameFeedbackUI.h"
#include "ui/GamePlaySceneUI.h"

bool SinglePlayModuleUI::Initialize() {
    // Having no scene UI counts as success, with nothing registered or opened.
    if (!sceneUI) return true;
    // Comes before the panels open, so the component types are known by the time the panels are
    // made.
    MatchControlComponentTypes::Register();
    sceneUI->ActivePanel<MatchBatterUI>(GamePlaySceneUI::Batter, "BatterUI");
    sceneUI->ActivePanel<MatchPitcherUI>(GamePlaySceneUI::Pitcher, "MatchPitcherUI");
    sceneUI->ActivePanel<MatchDefenderUI>(GamePlaySceneUI::Defender, "DefenderUI");
    sceneUI->ActivePanel<MinimapUI>(GamePlaySceneUI::Minimap, "MinimapUI");
    sceneUI->ActiveFeedback();
    sceneUI->ActivePanel<MatchActionPlayUI>(GamePlaySceneUI::ActionPlay, "ActionPlayUI");
    return true;
}

void SinglePlayModuleUI::Destroy() {
    if (!sceneUI) return;
    // The state list is emptied before the panels are hidden, so it no longer holds them when they
    // go inactive.
    if (sceneUI->gameStateUI()) sceneUI->gameStateUI()->Clear();
    sceneUI->SetActiveAll(false, nullptr);
}

void SinglePlayModuleUI::OnEnter(GameStateType state) {
    if (sceneUI) sceneUI->OnEnter(state);
}

void SinglePlayModuleUI::OnUpdate(GameStateType state) {
    if (sceneUI) sceneUI->OnUpdate(state);
}

void SinglePlayModuleUI::OnExit(GameStateType state) {
    if (sceneUI) sceneUI->OnExit(state);
}
