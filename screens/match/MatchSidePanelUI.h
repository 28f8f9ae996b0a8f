#pragma once
#include <memory>

#include "match/flow/IGameStateUI.h"
#include "ui/UIManager.h"

class GameManager;
class GameStateUI;
namespace Match {
class Team;
}

// The host of one side's button panel (found under it by name): shown from Ready2Hit to TurnEnd
// but the directing states while the user's team is the side the panel serves.
class MatchSidePanelUI : public UIManager, public IGameStateUI {
  public:
    ~MatchSidePanelUI() override;

    void Clear() override;

    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

  protected:
    MatchSidePanelUI();
    // Makes the state UIs and `count` slots, then initialises the manager; AddPanel follows.
    void InitSlots(int count);
    void AddPanel(IGameStateUI* panel);
    // The team whose user's side the panel serves.
    virtual const Match::Team* sideTeam(const GameManager& gm) const = 0;

  private:
    std::unique_ptr<GameStateUI> stateUIs;
};
