#pragma once
#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/situation/MBaseType.h"

struct DThrowMotionInfo;

namespace Zelt::Mechanism {

class DPlayer;

// The current throw: who throws to whom and where, its motion, the motion start, release and
// arrival on the defence play clock, and the ball's launch (speed m/s, elevation degrees).
struct DThrowInfo {
    DThrowInfo() { Init(); }

    // Back to no throw; the target, its direction, the motion and the expected reach stay.
    void Init() {
        Time = BallStartTime = -1;
        WaitTime = DelayEndTime = LHAngle = LRAngle = Speed = 0;
        Player = nullptr;
        vDir = engine::Vector3::zero();
        throwWide = throwBound = OnBaseCatch = Toss = CancelDelay = false;
        RunCatch = Hold = CatcherStealThrow = isRounding = false;
    }

    float Time;               // the throw motion starts
    float BallStartTime;      // the ball leaves the hand
    float RealReachTime = 0;  // from the decision's start until the ball arrives
    float WaitTime;           // how long before Time the thrower waits for the receiver
    float DelayEndTime;       // the thrower's post-throw delay ends
    DPlayer* Player;
    DPlayer* TargetPlayer = nullptr;
    MBaseType TargetBase = MBaseType::None;
    engine::Vector3 TargetPos{};
    engine::Vector3 vDir;                             // unit ground direction to TargetPos
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;  // of the target, seen by the thrower
    float LHAngle;
    float LRAngle;  // of a running throw
    float Speed;
    bool throwWide;
    bool throwBound;
    bool OnBaseCatch;
    bool Toss;
    bool CancelDelay;
    bool RunCatch;
    bool Hold;
    bool CatcherStealThrow;
    bool isRounding;
    const DThrowMotionInfo* MotionInfo = nullptr;
};

}  // namespace Zelt::Mechanism
