#pragma once
#include "engine/Vector3.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"

namespace Zelt::Mechanism {

class DBaseDefenseTimeInfo;
class DefenseManager;
class DPlayer;
struct EventDefenderThrow;

// The one current throw of the play: plans it from the expected-time entry of the chosen base (or
// from a peer's throw, or as the easy rounding toss after the play) with its motion, the motion
// start, release and arrival on the defence clock, and the ball's launch. Every set-up starts with
// Reset and leaves SetupDone false when a fielder is missing; the play chain sets PlayDone at the
// release.
class DThrowManager {
  public:
    // No launch is planned for a flight shorter than this, s.
    static constexpr float kMinFlightTime = 0.05f;

    explicit DThrowManager(DefenseManager* cm);

    void Reset();
    // A throw from the entry's Player to its Target; on the base itself with bOnBaseCatch (for
    // Base1 to BaseH). The arrival is never earlier than the entry's.
    void Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime, bool bOnBaseCatch);
    // The throw a peer decided, as it sent it.
    void Setup_By_Network(const EventDefenderThrow& eThrow);
    // The easy toss to a nearby teammate after the play; set up and done at once.
    void Setup_Rounding(DPlayer* player, DPlayer* targetPlayer, float StartTime, bool alreadyRounding);
    void Setup_Rounding_Network(DPlayer* player, DPlayer* targetPlayer, int roundingMotion, float StartTime);

    // RealReachTime: the later of the expected arrival and the release plus the flight at the
    // thrower's speed over Dist (both from the decision's start).
    void CalcSpeed(const DPlayer* player, DEFENSE_DIRECTION dir, float expectReachTime, float motionStartTime,
                   float Dist);
    // vDir, Speed and LHAngle of a decelerating throw from StartPos reaching TargetPos after
    // ReachTime: on one bounce when throwBound, to the height fTargetY (cm above 0 and under the
    // hand) and catchDist short of the target when given, a flat lob for a pick-off.
    void CalcDetail(float ReachTime, engine::Vector3 StartPos, float fTargetY, float catchDist);
    // The same at an even speed to EndPos at Height (m), for tosses and rounding throws.
    void CalcDetailEvenSpeed(float ReachTime, engine::Vector3 StartPos, engine::Vector3 EndPos, float Height);

    float Time() const { return Info.Time; }
    DPlayer* Player() const { return Info.Player; }
    engine::Vector3 TargetPos() const { return Info.TargetPos; }
    float LH() const { return Info.LHAngle; }
    float SPEED() const { return Info.Speed; }
    bool throwWide() const { return Info.throwWide; }
    bool isRounding() const { return Info.isRounding; }

    bool SetupDone = false;
    bool PlayDone = false;  // the ball has left the hand
    DefenseManager* dManager;
    DThrowInfo Info;

  private:
    // Time, WaitTime, BallStartTime and DelayEndTime from a start and the chosen motion.
    void SetTimes(float startTime, float waitTime, bool withBeforeDelay);
};

}  // namespace Zelt::Mechanism
