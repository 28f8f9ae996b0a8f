#pragma once
#include <functional>

#include "engine/Authored.h"
#include "foundation/IState.h"
#include "screens/match/MatchUserInfoUI.h"
#include "ui/UIBase.h"

class GameObjectPool;
class GameScoreboard;
class LeagueMatchResultInfo;

// The first end screen: both teams, their scores, who won, the good-play mark and the runs of
// every inning.
class MatchGameResultViewUI : public UIBase, public IState, public engine::Authored {
  public:
    struct ResultGroupUI {
        engine::Handle<engine::GameObject> root;
        MatchUserInfoUI uiAway, uiHome;
        engine::Handle<engine::GameObject> goMyResult_FxWin, goMyResult_FxDraw, goMyResult_FxLose;
    };
    struct InningScoreGroupUI {
        engine::Handle<engine::GameObject> root, layoutGroup;
        engine::Handle<GameObjectPool> goPool;
    };
    static constexpr int kPoolSize = 5;

    // The colour of a side's score: the winner's 203, the loser's 2, both 9 in a draw (and for a
    // result that is none of the three).
    static int ScoreColor(int matchResult, bool mine);

    void Awake() override;
    void Init() override;
    void Clear() override;

    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }
    void Refresh() { Apply(); }
    void Apply();
    void SetResultGroup();
    void SetInningScore();
    void OnClickNextStep();

    void Fields(engine::FieldVisitor& v) override;

    std::function<void()> onNextStep;
    ResultGroupUI uiResultGroup;
    InningScoreGroupUI uiInningScore;

  private:
    void ApplyTeam(MatchUserInfoUI& ui, const LeagueMatchResultInfo& result) const;
};
