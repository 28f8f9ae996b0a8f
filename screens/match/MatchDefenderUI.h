#pragma once
#include <memory>

#include "match/core/IGameStateUI.h"
#include "ui/UIManager.h"

class GameStateUI;
class DefenderControlUI;

// The host of the fielding side's button panel ("DefenserControlUI", found under it): shown from Ready2Hit to
// TurnEnd but the directing states while the user's side is the fielding one.
class MatchDefenderUI : public UIManager, public IGameStateUI {
  public:
    enum MatchUI { ThrowControl = 0, Max = 1 };

    MatchDefenderUI();
    ~MatchDefenderUI() override;

    void Init() override;
    void Clear() override;

    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    DefenderControlUI* throwCtrlUI() const;

  private:
    std::unique_ptr<GameStateUI> stateUIs;
};
