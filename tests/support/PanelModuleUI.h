#pragma once
#include <memory>
#include <vector>

#include "match/flow/ModuleUI.h"
#include "match/situation/PlayModuleType.h"

class GameManager;
class GameStateUI;
class IGameStateUI;

namespace testsupport {

// A stand-in module UI that makes panels follow every state of a running match as a real module
// UI makes its panels follow: Install puts it in the match's module-UI slot at once.
class PanelModuleUI : public ModuleUI {
  public:
    explicit PanelModuleUI(std::vector<IGameStateUI*> panels);
    ~PanelModuleUI() override;

    // The match's module UI becomes one over the panels, entered in the current state.
    static bool Install(GameManager& gm, std::vector<IGameStateUI*> panels);

    PlayModuleType GetModuleType() const override { return PlayModuleType::SinglePlay; }
    bool Initialize() override { return true; }
    void Destroy() override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;
    void OnModuleChanged(PlayModuleType) override {}

  private:
    std::unique_ptr<GameStateUI> panels_;
};

}  // namespace testsupport
