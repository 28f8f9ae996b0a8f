#pragma once
#include "match/flow/ModuleUI.h"
#include "match/situation/PlayModuleType.h"

class GamePlaySceneUI;

// The module UI of a match played on the phone alone: it opens the head-up panels the player
// needs in the match scene's UI (the batting, pitching and fielding panels, the minimap, the
// feedback and the action-play panels) and passes the states on to that UI.
class SinglePlayModuleUI : public ModuleUI {
  public:
    SinglePlayModuleUI() = default;
    explicit SinglePlayModuleUI(GamePlaySceneUI* sceneUI) : sceneUI(sceneUI) {}

    PlayModuleType GetModuleType() const override { return PlayModuleType::SinglePlay; }
    bool Initialize() override;
    // Empties the scene UI's state list and hides every one of its panels.
    void Destroy() override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;
    void OnModuleChanged(PlayModuleType) override {}

    GamePlaySceneUI* sceneUI = nullptr;
};
