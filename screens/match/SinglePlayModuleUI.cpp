#include "screens/match/SinglePlayModuleUI.h"

#include "match/core/GameStateUI.h"
#include "screens/match/MatchActionPlayUI.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchControlComponentTypes.h"
#include "screens/match/MatchDefenderUI.h"
#include "screens/match/MatchPanelMakers.h"
#include "ui/GameFeedbackUI.h"
#include "ui/GamePlaySceneUI.h"

namespace {

void ActiveMadePanel(GamePlaySceneUI& ui, GamePlaySceneUI::Slot slot) {
    if (auto* follower =
            dynamic_cast<IGameStateUI*>(MatchPanelMakers::Make(SinglePlayModuleUI::kHostName, slot, ui)))
        if (ui.gameStateUI()) ui.gameStateUI()->Add(follower);
}

}  // namespace

bool SinglePlayModuleUI::Initialize() {
    if (!sceneUI) return true;
    MatchControlComponentTypes::Register();
    sceneUI->ActivePanel<MatchBatterUI>(GamePlaySceneUI::Batter, "BatterUI");
    ActiveMadePanel(*sceneUI, GamePlaySceneUI::Pitcher);
    sceneUI->ActivePanel<MatchDefenderUI>(GamePlaySceneUI::Defender, "DefenderUI");
    ActiveMadePanel(*sceneUI, GamePlaySceneUI::Minimap);
    sceneUI->ActiveFeedback();
    sceneUI->ActivePanel<MatchActionPlayUI>(GamePlaySceneUI::ActionPlay, "ActionPlayUI");
    return true;
}

void SinglePlayModuleUI::Destroy() {
    if (!sceneUI) return;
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
