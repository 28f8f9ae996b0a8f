#pragma once
#include <limits>

#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/sim/core/BallAttachType.h"
#include "match/situation/MBaseType.h"

struct DThrowCatchMotionInfo;

namespace Zelt::Mechanism {

class DPlayer;

// The catch of the current throw: who catches where and when, from which side the ball comes,
// how high it is (cm), and the catch motion. Times on the defence play clock.
struct DThrowCatchInfo {
    DThrowCatchInfo() { Init(); }

    // Back to no catch; DetailDir, Height and AttachType stay.
    void Init() {
        ActionTime = ReachTime = -1;
        CatchAnimationStartTime = 0;
        Player = ThrowPlayer = nullptr;
        TargetBase = MBaseType::None;
        OnBaseCatch = RunCatch = throwWide = tagNeed = catchMiss = isRounding = tossCatch = false;
        Dist = 0;
        Dir = DEFENSE_DIRECTION::None;
        MotionInfo = nullptr;
        TimeDiffWithRunner = std::numeric_limits<float>::max();
    }

    float ActionTime;  // the catch happens
    float ReachTime;   // the ball reaches the catcher
    float CatchAnimationStartTime;
    DPlayer* Player;       // the catcher
    DPlayer* ThrowPlayer;  // the thrower
    MBaseType TargetBase;
    bool OnBaseCatch;
    bool RunCatch;
    bool throwWide;
    bool tagNeed;
    float Dist;  // catcher to thrower, m
    DEFENSE_DIRECTION Dir;
    DEFENSE_DIRECTION DetailDir = DEFENSE_DIRECTION::None;
    float Height = 0;  // cm
    const DThrowCatchMotionInfo* MotionInfo;
    bool catchMiss;
    BallAttachType AttachType = BallAttachType::Glove;
    bool isRounding;
    // The runner's time to the base minus the ball's; positive when the ball is first.
    float TimeDiffWithRunner;
    bool tossCatch;
};

}  // namespace Zelt::Mechanism
