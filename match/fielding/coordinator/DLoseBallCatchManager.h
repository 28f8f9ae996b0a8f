#pragma once
#include "match/fielding/fielders/DHitCatchInfo.h"

class BallPhysics;

namespace Zelt::Mechanism {

class DefenseManager;

// The pick-up of a loose ball (a wild pitch, a dropped throw) by a fielder who walks to it. The
// coordinator plays the pick-up and marks it done.
class DLoseBallCatchManager {
  public:
    static constexpr int kPickUpMotion = 10105;
    // The latest pick-up: a ball never reached at walking pace is picked up this long after.
    static constexpr float kLatestPickUp = 3.0f;

    explicit DLoseBallCatchManager(DefenseManager* cm) : dManager(cm) { Reset(); }

    void Reset();
    // Times the pick-up at the earliest tenth of a second from 1.1 s to 2.9 s of the ball's path
    // at which the player, walking after his reaction, is at the ball; else at kLatestPickUp.
    // Nothing without a player or a ball.
    void Setup(DPlayer* player, const BallPhysics* ball);

    float Time() const { return Info.Time; }  // defence clock
    DPlayer* CatchPlayer() const { return Info.Player; }
    engine::Vector3 CatchPos() const { return Info.Position; }
    const DHitCatchMotionInfo* MotionData() const { return Info.MotionInfo; }
    HIT_CATCH_MOVE_TYPE MoveType() const { return Info.MoveType; }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
    DHitCatchInfo Info;
};

}  // namespace Zelt::Mechanism
