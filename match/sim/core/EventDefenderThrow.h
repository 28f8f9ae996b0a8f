#pragma once
#include "engine/Vector3.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// A peer's throw, normal or rounding; a rounding throw leaves the target, ball times, angle,
// speed, flags and catch motion at zero. Times on the defence play clock.
struct EventDefenderThrow {
    E_PLAYER_POSITION throwPlayerRole{};  // ePP_NONE
    E_PLAYER_POSITION throwTargetRole{};  // ePP_NONE
    MBaseType targetBase = MBaseType::None;
    engine::Vector3 targetPosition;
    float fThrowStartTime = 0;
    float fBallStartTime = 0;
    float fBallReachTime = 0;
    float WaitTime = 0;
    float fThrowAngle = 0;  // degrees
    float fThrowSpeed = 0;
    bool bThrowWide = false;
    bool bThrowBound = false;
    bool bOnBaseCatch = false;
    bool bTargetRunCatch = false;
    int motionParameter = 0;       // throw (or rounding) motion id
    int catchMotionParameter = 0;  // throw-catch motion id
    bool isRounding = false;
};

}  // namespace Zelt::Mechanism
