#pragma once
#include <memory>

#include "match/flow/IGameStateUI.h"
#include "ui/UIManager.h"

class GameStateUI;

// The practice panel of the match HUD: its sub-panels are found by name under it, and those that
// follow the match states get the states while the panel is shown.
class PracticeModePlayUI : public UIManager, public IGameStateUI {
  public:
    enum PracticeUI {
        Error = 0,
        Option = 1,
        Feedback = 2,
        HitResult = 3,
        SkillCutScene = 4,
        PlayerTopHead = 5,
        Guide = 6,
        Max = 7
    };

    // The name other areas register this panel's slot makers under (the skill cut-in's).
    static constexpr const char* kHostName = "PracticeModePlayUI";

    PracticeModePlayUI();
    ~PracticeModePlayUI() override;

    void Init() override;
    void Clear() override;

    // Shown from Ready2Hit to ThrowWildPitch, in TurnEnd and HomeRun, and in Control and
    // ControlEnd while the user's side bats.
    void SetActive(GameStateType state);
    using UIBase::SetActive;
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

  private:
    std::unique_ptr<GameStateUI> stateUIs;
};
