#pragma once
#include <array>
#include <memory>

#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_REWIND_TIMING.h"
#include "match/sim/core/BallAttachType.h"
#include "match/sim/core/MBaseType.h"
#include "tables/E_PLAYER_POSITION.h"

class BallManager;
class BallPhysics;

namespace Zelt::Mechanism {

class DPlayer;
class DTimeExpectManager;

// The coordinator of the nine fielders. The match layer reaches it through the defence events of
// EventManager; the handlers below are the ones those events call.
class DefenseManager {
  public:
    DefenseManager();
    virtual ~DefenseManager();
    DefenseManager(const DefenseManager&) = delete;
    DefenseManager& operator=(const DefenseManager&) = delete;

    void Initialize();

    // Event handlers.
    virtual void SetupDefensePlayer();
    virtual void Reset();
    virtual void SetFormationShift(int formationGroupTID, bool bHomerunFormation);
    virtual void OnEnterThrowWait();
    virtual void OnHold_Event();
    virtual void OnHold_Throw(MBaseType Base);
    virtual void OnEnterThrowStart(engine::Vector3 pitchIndicatorPos);
    virtual void AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type);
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
    virtual void OnHomeRun();
    virtual void OnBaseButton(MBaseType Base);
    virtual void DUpdate();

    // This client decides the defence itself: the situation's defence control is AI, Player or
    // Replay_Recording.
    bool IsMyClientControl() const;
    // Whether the defence lets the play end.
    virtual bool IsEnableTurnEnd() const;
    // The ball's current position for the camera.
    virtual engine::Vector3 GetBallPos_For_Camera() const;

    // The registry's ball manager and its launched-ball path; null without them.
    BallManager* BALL_MANAGER() const;
    BallPhysics* Ball() const;
    DTimeExpectManager* TIME_EXPECT_MANAGER() const { return timeExpectManager.get(); }

    // The defence play clock, s.
    float CurTime() const { return curTime; }
    void SetCurTime(float t) { curTime = t; }

  private:
    float curTime = 0;
    std::unique_ptr<DTimeExpectManager> timeExpectManager;
};

}  // namespace Zelt::Mechanism
