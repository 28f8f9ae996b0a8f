#pragma once
#include "match/core/ModuleUI.h"

class GamePlaySceneUI;

// The module UI of the practice and the tutorial matches: it opens the practice panel in its slot
// of the match scene's UI and passes the states on to that UI.
class PracticeModuleUI : public ModuleUI {
  public:
    explicit PracticeModuleUI(GamePlaySceneUI* sceneUI) : sceneUI(sceneUI) {}

    PlayModuleType GetModuleType() const override { return PlayModuleType::PracticePlay; }
    bool Initialize() override;
    // Hides every panel of the scene's UI.
    void Destroy() override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;
    void OnModuleChanged(PlayModuleType) override {}

    GamePlaySceneUI* sceneUI;
};
