#pragma once
#include <memory>

#include "match/flow/IGameStateUI.h"
#include "ui/UIManager.h"

class GameBoardUI;
class GameStateUI;
class MatchGameEndUI;
class MatchGameScoreBoardUI;
class MatchHitResultUI;

// The host of a manually played match's boards and pop-ups: the start intro, the inning change,
// the scoring banner, the scoreboard and the end screens made from their templates; the board,
// option, turn result, error, wait and player head tag panels found under it; the skill cut-in
// through its area's maker. It passes the match states on to them and plays four button
// sounds.
class MatchActionPlayUI : public UIManager, public IGameStateUI {
  public:
    enum MatchUI {
        GameStart = 0,
        GameInningChange = 1,
        GameScoreBoard = 2,
        Board = 3,
        Option = 4,
        GameGetScore = 5,
        HitResult = 6,
        SkillCutScene = 7,
        GameEndResult = 8,
        Error = 9,
        PlayerTopHead = 10,
        Wait = 11,
        Max = 12
    };
    // The host name the skill cut-in's maker is registered under.
    static constexpr const char* kHostName = "MatchActionPlayUI";

    MatchActionPlayUI();
    ~MatchActionPlayUI() override;

    void Init() override;
    void Clear() override;

    // Shown in every state of a manually played match, never otherwise.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    void OnClickOKSound();
    void OnClickCancelSound();
    void OnSelectSound();
    void OnTimeSound();

    MatchGameScoreBoardUI* uiScoreBoard() const;
    GameBoardUI* boardUI() const;
    MatchGameEndUI* uiGameEnd() const;
    MatchHitResultUI* hitResultUI() const;

  protected:
    void Awake() override;

  private:
    std::unique_ptr<GameStateUI> stateUIs;
};
