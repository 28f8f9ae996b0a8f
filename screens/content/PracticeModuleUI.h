#pragma once
#include <functional>
#include <utility>

#include "match/flow/ModuleUI.h"
#include "match/situation/PlayModuleType.h"

class GamePlaySceneUI;

// The module UI of the practice and the tutorial matches: it opens the batter's and the pitcher's
// control panels (through the match screens, which open them) and the practice panel in their
// slots of the match scene's UI, and passes the states on to that UI.
class PracticeModuleUI : public ModuleUI {
  public:
    using ControlsOpener = std::function<void(GamePlaySceneUI&)>;

    explicit PracticeModuleUI(GamePlaySceneUI* sceneUI, ControlsOpener activeControls = nullptr)
        : sceneUI(sceneUI), activeControls(std::move(activeControls)) {}

    PlayModuleType GetModuleType() const override { return PlayModuleType::PracticePlay; }
    bool Initialize() override;
    // Empties the scene UI's state list and hides every one of its panels.
    void Destroy() override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;
    void OnModuleChanged(PlayModuleType) override {}

    GamePlaySceneUI* sceneUI;
    ControlsOpener activeControls;
};
