#pragma once
#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_STATE_TYPE.h"
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

class DPlayer;

// The defence's expected play at one base: who acts, how (throw, relay throw, run or tag), when
// the action starts, when the ball leaves the hand and how long until the ball (or the running
// holder) is there. Times are on the defence play clock; ReachTime counts from StartTime.
class DBaseDefenseTimeInfo {
  public:
    DBaseDefenseTimeInfo() { Init(); }

    // Clears every field but PlayerOnRunningCatch and RunCatchMoveVector.
    void Init();
    void SetReachTime(float t) { ReachTime = t; }
    float GetReachTime() const { return ReachTime; }
    // The clock time of the arrival (counted from curTime when OnIdle).
    float GetReachTime(float curTime) const;
    // Seconds from curTime until the play can be made: the arrival plus the tag-ready time unless
    // the runner is forced or this is a tag already.
    float GetReachTimeFromNow(float curTime, bool bRunnerForce, bool bLog = false) const;
    // The same for the relay man's onward throw.
    float GetRelayExpectTimeFromNow(float curTime, bool bRunnerForce, bool bLog = false) const;
    // Moves the release to ballStartTime and the arrival with it.
    void ReCalcBallStartTime(float ballStartTime);

    DEFENSE_STATE_TYPE Type;
    DPlayer* Player;
    DPlayer* Target;
    MBaseType Base;
    float StartTime;
    float ActionStartTime;
    float ReachTime;
    float TimeDiff;
    float RelayExpectTime;
    bool OnIdle;
    bool ThrowWide;
    bool ThrowBound;
    bool Hold;
    bool Toss;
    bool PlayerOnRunningCatch = false;
    bool ThrowTargetRunCatch;
    bool CancelDelay;
    bool RunForTag;
    bool tagNeed;
    bool CatcherStealThrow;
    engine::Vector3 RunCatchMoveVector{};
    float throwLRAngle;

  private:
    float TagReadyTime(bool bRunnerForce) const;
};

}  // namespace Zelt::Mechanism
