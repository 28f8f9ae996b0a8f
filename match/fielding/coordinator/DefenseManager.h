#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_PLAY_RESERVE_TYPE.h"
#include "match/fielding/coordinator/DEFENSE_REWIND_TIMING.h"
#include "match/sim/core/BASE_TAG_TYPE.h"
#include "match/sim/core/BallAttachType.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/EventDefenderRunToBase.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/IDefence.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;
class BallManager;
class BallPhysics;

namespace Zelt::Mechanism {

class DActManager;
class DBaseDefenseTimeInfo;
class DCatchIdleManager;
class DFieldFormationManager;
class DHitCatchManager;
class DLoseBallCatchManager;
class DPlayer;
class DRunToBaseManager;
class DTagManager;
class DThrowCatchManager;
class DThrowManager;
class DTimeExpectManager;
class DUserControllManager;

// A net play received for a fielder who does not hold the ball yet.
struct DPlayReserveInfo {
    DPlayReserveInfo(E_PLAYER_POSITION playerRole, EventDefenderThrow packet)
        : role(playerRole), type(DEFENSE_PLAY_RESERVE_TYPE::Throw), throwPacket(packet) {}
    DPlayReserveInfo(E_PLAYER_POSITION playerRole, EventDefenderRunToBase packet)
        : role(playerRole), type(DEFENSE_PLAY_RESERVE_TYPE::Runtobase), runtobasePacket(packet) {}

    E_PLAYER_POSITION role;  // who must hold the ball for the play to run
    DEFENSE_PLAY_RESERVE_TYPE type;
    EventDefenderThrow throwPacket;
    EventDefenderRunToBase runtobasePacket;
    bool playDone = false;
};

// The coordinator of the nine fielders: eleven sub-managers (one per kind of defensive action),
// the fielders, the defence play clock CurTime and, through DInvokeManager, the keyed delayed
// calls every step of a play is scheduled with. The match layer reaches it through the defence
// events of EventManager; the handlers below are the ones those events call.
//
// The clock runs only while Play is set: the pitch start restarts it at 0, the bat contact, a
// steal and a pick-off hold restart it at 0 again, and the next pitcher-ready event stops it.
class DefenseManager : public IDefence {
  public:
    DefenseManager();
    ~DefenseManager() override;
    DefenseManager(const DefenseManager&) = delete;
    DefenseManager& operator=(const DefenseManager&) = delete;

    // Creates the sub-managers fresh and registers this coordinator as the delayed-call clock.
    void Initialize();

    // Runs the handler below of a defence event.
    void OnDefenseEvent(DEFENSE_EVENT_TYPE eventType, int param, engine::Vector3 pitchIndicatorPos) final;

    // Event handlers.
    virtual void SetupDefensePlayer();
    virtual void Reset();
    virtual void SetFormationShift(int formationGroupTID, bool bHomerunFormation);
    virtual void OnEnterThrowWait();
    virtual void OnHold_Event();
    // The pitcher's pick-off throw to that base after the hold.
    virtual void OnHold_Throw(MBaseType Base);
    virtual void OnEnterThrowStart(engine::Vector3 pitchIndicatorPos);
    void AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type) override;
    virtual void OnSteal();
    virtual void OnCatcherCatchSetup();
    virtual void OnCatcherReturnBall(int param);
    virtual void OnStrikeOut();
    virtual void OnWildPitch();
    virtual void OnHit();
    virtual void OnHitDefenseSetup();
    virtual void OnRewind(DEFENSE_REWIND_TIMING timing);
    virtual void OnRunnerRun(MBaseType targetBase);
    virtual void OnRunnerArrive(MBaseType arriveBase);
    virtual void OnRunnerOut(bool) {}
    virtual void OnHomeRun();
    virtual void OnBaseButton(MBaseType Base);
    // The per-frame step: clock, delayed calls, fielders, catch idle, tag watch, formation.
    virtual void DUpdate();
    void Update() {}

    // The play chain of a batted ball. The hit is played twice: the set-up decides the catch and
    // plays it once ("OnTempCatch": the ball is caught, nothing follows); the rewind puts everyone
    // back where they stood at contact and plays the catch for real ("OnHitCatch", "OnHitCatchEnd",
    // "OnCatchMoveDone"). After the catch's delay the play is decided by BaseDefense.
    virtual void OnHitActionStart(bool InvokeCatchFunction);
    virtual void OnBeforeRewindCatch();
    virtual void OnHitCatch();
    virtual void OnHitCatchEnd();
    virtual void OnCatchMoveDone();
    virtual void OnHitExpectDone();
    // A throw at once when the chosen throw skips the catch's delay.
    virtual void BaseDefenseBeforeCatchDelay();
    // The play decision, asked again after every completed action: a throw, a run to a base, a
    // tag, or the holder keeps the ball and watches the runners. UserControl is a base the user
    // pressed, arriveBase the base the ball has just reached (None for either otherwise).
    virtual void BaseDefense(MBaseType UserControl, MBaseType arriveBase);
    // The chosen throw: planned, started, its catch set up and sent to the peer.
    virtual void Play_Throw(DBaseDefenseTimeInfo* SelectedBaseDefense);
    // The throw's steps: the ball to the hand at the motion start, the release with the ball's
    // flight and the catch timed on it, and the catch at the target with its base-catch report.
    virtual void Throw_Action();
    virtual void OnThrowMotionStart();
    virtual void OnThrowBallStart();
    virtual void OnAfterThrow();
    virtual void OnThrowCatch();
    // A throw marked missed gets past its catcher: the ball is loose and he goes to pick it up.
    virtual void OnThrowCatchMiss();
    // The rounding toss is not released.
    virtual void Cancel_Rounding();
    // Sets up and casts the tag of the chosen entry; false when no tag is made.
    virtual bool BaseTagDefense(DBaseDefenseTimeInfo* SelectedBaseDefense);
    // The catcher picks up a pitch that got past him and the play is decided.
    virtual void OnWildPitchCatch();
    // A holder's run to a base: the run act, the arrival with its base-catch report, and the next
    // decision 0.4 s later.
    virtual void RunToBase_Action();
    virtual void OnBaseReach();
    virtual void OnBaseReachNextDefense();
    // The tag: ready after the cast motion, made when the runner is due (at once when he would beat
    // the hand, then not an out), judged after the motion's delay, and the next decision.
    virtual void OnReadyTag();
    virtual void OnTagAction();
    virtual void OnBaseTag();
    // Ends the tag under way; a cancel that is not the user's decides the play again.
    virtual void CancelTag(bool bControl);
    // After the play the holder tosses the ball to a nearby teammate (StartTime on the play clock);
    // the receiver may toss it on once more, to the pitcher.
    virtual void Play_Rounding(DPlayer* roundingPlayer, float StartTime);

    // Stores the fielder at 0..8 and gives him the point to face; other indexes are ignored.
    void SetPlayer(int idx, DPlayer* player);
    // The fielder at index 0..8, or by position 1..9; null outside the range or for an empty slot.
    DPlayer* GetDPlayer(int idx) const;
    DPlayer* GetDPlayer(E_PLAYER_POSITION position) const;

    void SetPlay(bool bPlay);
    bool Play() const { return play; }
    void SetBallHavePlayer(E_PLAYER_POSITION role);
    E_PLAYER_POSITION BallHavePlayer() const { return ballHavePlayer; }
    E_PLAYER_POSITION CurrentBallAttachPlayer() const { return currentBallAttachPlayer; }
    // The point the fielders turn and look to.
    engine::Vector3 BallPos() const;

    // This client decides the defence itself: the situation's defence control is AI, Player or
    // Replay_Recording.
    bool IsMyClientControl() const final;
    bool IsAIControl() const;
    bool IsPlayerControl() const;
    bool IsReplayRecording() const;
    bool IsReplayPlaying() const;
    // False while the batted-ball catch or the throw is pending; then true when the throw catch,
    // the run to base, the tag and the loose-ball catch are each idle or done.
    bool IsPlayDone() const;
    // Whether the defence lets the play end.
    bool IsEnableTurnEnd() const override;
    // The ball's current position for the camera.
    engine::Vector3 GetBallPos_For_Camera() const override;
    float GetExpectTimeFromNow(int Base, bool bRunnerForce) const final;
    std::optional<PlannedCatch> HitCatch() const final;
    std::optional<PlannedCatch> LooseBallCatch() const final;

    // The registry's ball manager and its launched-ball path; null without them.
    BallManager* BALL_MANAGER() const;
    BallPhysics* Ball() const final;
    DTimeExpectManager* TIME_EXPECT_MANAGER() const { return timeExpectManager.get(); }
    DActManager* ACT_MANAGER() const { return actManager.get(); }
    DHitCatchManager* HIT_CATCH_MANAGER() const { return hitCatchManager.get(); }
    DFieldFormationManager* FIELD_FORMATION_MANAGER() const { return fieldFormationManager.get(); }
    DThrowManager* THROW_MANAGER() const { return throwManager.get(); }
    DThrowCatchManager* THROW_CATCH_MANAGER() const { return throwCatchManager.get(); }
    DTagManager* TAG_MANAGER() const { return tagManager.get(); }
    DRunToBaseManager* RUN_TO_BASE_MANAGER() const { return runToBaseManager.get(); }
    DCatchIdleManager* CATCH_IDLE_MANAGER() const { return catchIdleManager.get(); }
    DUserControllManager* USER_CONTROL_MANAGER() const { return userControlManager.get(); }
    DLoseBallCatchManager* LOSE_BALL_CATCH_MANAGER() const { return loseBallCatchManager.get(); }

    // The defence play clock, s.
    float CurTime() const final { return curTime; }
    void SetCurTime(float t) { curTime = t; }

    int CurrentFormationID = -1;
    float InvokedThrowStartTIme = 0;  // when the scheduled ball release is due, play clock
    DInvokeManager::Key throwBallStart{"OnThrowBallStart"};  // asked every step
    bool FirstDefenseAfterCatchDone = false;
    bool EndSituationOneMoreThrow = false;
    // Net plays that wait for their fielder to get the ball, in arrival order; only Reset empties it.
    void ReserveDefensePacket(EventDefenderThrow packet);
    void ReserveDefensePacket(EventDefenderRunToBase packet);
    // Replays the first pending reserve of the ball holder, at most one per call; called when a
    // fielder gets the ball.
    void PlayReserve();
    std::vector<DPlayReserveInfo> reservePlay;

  protected:
    // The scheduled catch of the pitch and its framing.
    void OnCatcherCatch();
    void CatcherCatchFramingStart();
    void CatcherCatchFramingEnd();

  private:
    void ClearReserve() { reservePlay.clear(); }
    // Rebuilds the expected times of every base for the holder (none allowed).
    void ExpectTime(DPlayer* holder);
    // The fielder walks to the loose ball and picks it up ("OnWildPitchCatch"); nothing without a
    // ball.
    void ChaseLooseBall(DPlayer* fielder);
    // The launched ball's time to cover that horizontal distance; 0 at or under 0.
    float FlightTimeTo(float horizontalDistance) const;
    // A catch motion that takes the ball off its line moves the throw onto the glove (the throw
    // from hand, V the throw's line, remain the time to the catch).
    void AdjustThrowCatchPosition(engine::Vector3 hand, engine::Vector3 V, float remain);
    // The chosen tag motion's time from the tag to its end; 0 without a motion.
    float TagMotionDelay() const;
    void SendTag(BASE_TAG_TYPE type) const;

    std::unique_ptr<DTimeExpectManager> timeExpectManager;
    std::unique_ptr<DActManager> actManager;
    std::unique_ptr<DHitCatchManager> hitCatchManager;
    std::unique_ptr<DFieldFormationManager> fieldFormationManager;
    std::unique_ptr<DThrowManager> throwManager;
    std::unique_ptr<DThrowCatchManager> throwCatchManager;
    std::unique_ptr<DRunToBaseManager> runToBaseManager;
    std::unique_ptr<DUserControllManager> userControlManager;
    std::unique_ptr<DTagManager> tagManager;
    std::unique_ptr<DCatchIdleManager> catchIdleManager;
    std::unique_ptr<DLoseBallCatchManager> loseBallCatchManager;
    std::array<DPlayer*, 9> DefensePlayer{};
    bool play = false;
    float curTime = 0;
    E_PLAYER_POSITION ballHavePlayer{};           // ePP_NONE
    E_PLAYER_POSITION currentBallAttachPlayer{};  // ePP_NONE
};

}  // namespace Zelt::Mechanism
