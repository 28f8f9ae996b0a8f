#pragma once
#include <memory>

#include "match/core/IGameStateUI.h"
#include "ui/UIManager.h"

class GameStateUI;
class RunnerControlUI;

// The host of the batting side's button panel ("RunnerControlUI", found under it): shown from Ready2Hit to
// TurnEnd but the directing states while the user's side is the batting one.
class MatchRunnerUI : public UIManager, public IGameStateUI {
  public:
    enum MatchUI { RunControl = 0, Max = 1 };

    MatchRunnerUI();
    ~MatchRunnerUI() override;

    void Init() override;
    void Clear() override;

    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    RunnerControlUI* runCtrlUI() const;

  private:
    std::unique_ptr<GameStateUI> stateUIs;
};
