#pragma once
#include "match/flow/BasePlayModule.h"
#include "match/situation/MatchStatus.h"
#include "match/situation/PlayModuleType.h"

namespace Match {

// A match against another player through the match server. Most of the match's course comes from
// the server's events (the protocol moves the state); this module tells the server which phase
// this client has finished (N_MATCH_SYNC), sends the decisions of the side it decides, lets the
// computer pitch for an absent player's side when this client is the main client, and reconnects
// after an interruption.
class NetPlayModule : public BasePlayModule {
  public:
    NetPlayModule() = default;
    // `computerStandsIn`: the computer decides this client's own side too (a client with nobody
    // at it: it pitches as the computer pitches for an absent player, and bats by the batting AI).
    // `boundedSteps`: whoever steps the match bounds each step by what the server could have sent
    // by then (see QuietFrames); without it every frame is stepped short.
    explicit NetPlayModule(bool computerStandsIn, bool boundedSteps = false)
        : computerStandsIn(computerStandsIn), boundedSteps(boundedSteps) {}

    // Announces Load and Play; the side of this client is played from here once the match has
    // a status.
    bool Initialize(GameManager* gm) override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::NetPlay; }
    // The versus speeds: waiting for the pitch, the pitch, and everything else.
    float CalcTimeScale(GameStateType state) const override;
    // With bounded steps, while a state waits for its play time or for the server: the frames
    // before the play time is over (at most five seconds' worth while only the server can end
    // it), the pitcher's wind-up as in single play and the batting side's wait for the other's
    // pitch; the stepper ends a long frame where the server could have sent something, and steps
    // short while something has come. None without.
    int QuietFrames(GameStateType state) const override;
    // Only the server can move the match on from the state: this client is through its part of
    // the phase and has told the server so, or waits for the other's pitch or for the other's end
    // of it.
    bool AwaitsServer(GameStateType state) const;
    // A tap skips the rest of an introduction or a home run: the server hears at once that this
    // client is through it, once (its play time then sends nothing).
    void Skip(GameStateType state);

    // Skills whose time is over end first, as in single play.
    void OnEnter(GameStateType state) override;

  protected:
    // Skills of the state take effect (on the client that decides it); those waiting for the
    // server go out at once.
    void OnEffectSkill(GameStateType state) override;
    void OnEnterPitcherAdmission() override;
    void OnEnterBatterAdmission() override;
    void OnEnterInterrupt() override;
    void OnUpdateInterrupt() override;
    void OnEnterMatchInfo() override;
    void OnUpdateMatchInfo() override;
    void OnUpdatePitcherAdmission() override;
    void OnUpdateBatterAdmission() override;
    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
    void OnEnterThrowWait() override;
    void OnEnterThrowDirecting(const PitchInfo& pitch) override;
    void OnEnterThrow(const PitchInfo& pitch) override;
    void OnUpdateThrow() override;
    void OnEnterHit() override;
    void OnUpdateHit() override;
    void OnEnterThrowEnd() override;
    void OnUpdateThrowEnd() override;
    void OnEnterTurnEnd() override;
    void OnUpdateTurnEnd() override;
    void OnExitTurnEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnEnterScore() override;
    void OnUpdateScore() override;
    void OnUpdateChangeInningEnd() override;
    void OnUpdateGameEnd() override;
    void OnEnterChangePlayer() override;
    void OnUpdateChangePlayer() override;

  private:
    // The team is this client's own and the computer decides it for the player.
    bool StandsIn(const Team* team) const;
    // The defending side's pitch, decided by the computer here: sent, then thrown at once.
    void ComputerPitch();
    // Who plays the field: the computer on the client deciding the defence, the other's reports
    // elsewhere.
    void SetFieldControl();
    // The phase this client has reached, to the server.
    void Sync(MatchStatus status);
    // The frames a waiting state's play time leaves, or the most while its timer is stopped.
    int WaitFrames(GameStateType state) const;
    // Stops the timer once the state's play time is over; true then.
    bool PlayTimeDone(GameStateType state);

    bool computerStandsIn = false;
    bool boundedSteps = false;
    // The pitch of this Throw has reached the plate.
    bool pitchArrived = false;
};

}  // namespace Match
