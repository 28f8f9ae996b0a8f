#pragma once
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/flow/UIDelegaters.h"
#include "match/situation/TurnResult.h"
#include "ui/UIBase.h"

class MatchHitResultItemUI;

// The turn result display: one banner for the result of each turn (strike, out, safe, foul, home
// run ...), chosen among banner items each bound to one result.
class MatchHitResultUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // Listens to the match's "OnTurnResult" notice; nothing shown.
    void Init() override;
    void Reset();
    void Clear() override;
    // Outside practice play the result already held is shown, not the one given.
    void Apply(GameStateType state, TurnResult result, bool force);
    void Set(GameStateType state, TurnResult result, bool force);
    void OnTurnResult(const Match::UIDelegaters::Args& args);

    // Shown in HitDirecting while the user's side bats, and in ThrowEnd, Control, ControlEnd,
    // TurnEnd and HomeRun.
    bool IsShown(GameStateType state) const;
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    std::vector<engine::Handle<MatchHitResultItemUI>> item_Results;
    TurnResult currResult = TurnResult::Max;

    void Fields(engine::FieldVisitor& v) override;

  private:
    bool attached_ = false;
};
