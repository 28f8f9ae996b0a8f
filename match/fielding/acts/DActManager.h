#pragma once
#include "engine/Vector3.h"
#include "match/sim/core/MBaseType.h"
#include "tables/DHitCatchMotionInfoTBL.h"

class BallPhysics;

namespace Zelt::Mechanism {

class DefenseManager;
class DHitCatchInfo;
class DPlayer;

// Turns the plays the defence decides into its fielders' timed acts. The catch set-ups make the
// catcher's approach (straight, accelerating, in two steps, to the fence and back out, or none),
// his turns, head look, run stop, the catch animation at the catch time less the motion's reaction
// time, and the catch end. Times are defence-clock seconds.
class DActManager {
  public:
    explicit DActManager(DefenseManager* cm) : dManager(cm) {}

    // The whole catch of a batted or loose ball from its record; the time the approach ends, or 0
    // without a record.
    float CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo);
    // The approach alone; the time it ends. A record without a motion row moves with no
    // adjustments.
    float SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime,
                         engine::Vector3 vPos, const DHitCatchMotionInfo* data, float CatchReactionTime,
                         bool isLineDrive, HIT_CATCH_MOVE_TYPE forceMoveType);
    // Queues the catch-end animation at the fielder's end-motion time.
    void HitCatchEndAct(DPlayer* player, float fTime);
    // The catch-end animation and, unless noRotate, the throw turn toward the lead runner's base
    // (or the mound) once the catch delay is over.
    void CatchEndAct(DPlayer* player, float fTime, MBaseType catchBase, bool noRotate);

    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
