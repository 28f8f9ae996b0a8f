#pragma once
#include "match/flow/BasePlayModule.h"
#include "match/situation/PlayModuleType.h"

namespace Match {

// A match played alone against the computer: the user's side is played on this device and the
// other by the computer (a match between two clubs that are neither the user's is played by the
// computer on both sides). Sets the game speed per state, times the computer's pitch and moves
// the state machine from state to state.
class SinglePlayModule : public BasePlayModule {
  public:
    // The sides' control types; MatchInfo when the state machine has no state yet.
    bool Initialize(GameManager* gm) override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::SinglePlay; }
    // The manual-play speeds: waiting for the pitch, the pitch, and everything else.
    float CalcTimeScale(GameStateType state) const override;
    // Besides the states that only wait for their play time: in Ready2Hit with the computer
    // pitching, the frames before the one it pitches on; after a play, once it is over.
    int QuietFrames(GameStateType state) const override;
    // The updates of those states, and of the states whose update does nothing, that leave them
    // waiting; none while a skill's cut-scene is updated.
    int WaitSteps(GameStateType state, int steps) override;
    // The skills whose time is over end first, then the state's entry.
    void OnEnter(GameStateType state) override;

  protected:
    void OnEnterPitcherAdmission() override;
    void OnEnterBatterAdmission() override;
    void OnEnterChangePlayer() override;
    void OnUpdateBatterAdmission() override;
    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
    void OnEnterThrowWait() override;
    void OnEnterThrowStart(const PitchInfo& pitch) override;
    void OnEnterThrowDirecting(const PitchInfo& pitch) override;
    void OnUpdateThrow() override;
    void OnUpdateHit() override;
    void OnUpdateThrowEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnEnterScore() override;
    void OnUpdateScore() override;
    void OnUpdateTurnEnd() override;
    void OnUpdateChangeInningEnd() override;
    void OnUpdateGameEnd() override;

  private:
    // Score when runners crossed the plate on the play, else TurnEnd.
    void EndPlay();
};

}  // namespace Match
