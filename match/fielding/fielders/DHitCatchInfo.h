#pragma once
#include <limits>

#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/fielding/coordinator/HIT_CATCH_SPEED_TYPE.h"
#include "match/sim/core/DEFENSE_HIT_CATCH_TYPE.h"
#include "tables/DHitCatchMotionInfo.h"

class BallPhysics;

namespace Zelt::Mechanism {

class DPlayer;

// One fielder's catch of one batted ball. Times are ball times in seconds since the hit, heights
// centimetres above the ground, ball speeds km/h.
class DHitCatchInfo {
  public:
    DHitCatchInfo() { Init(); }

    // Back to the initial record; the speed zone, start point and motion class are kept.
    void Init();
    // With a player: who, in flight or not, where, when and how high; nothing without one.
    void Setup(DPlayer* player, bool isFly, engine::Vector3 pos, float time, float height);
    void SetTime(float t) { Time = t; }
    // Ground speed from pos1 to pos2 over fTime; 0 for no time.
    void CalcBallSpeed(engine::Vector3 pos1, engine::Vector3 pos2, float fTime);
    void CheckFencePlay(float fenceTime, float fTime) { IsFencePlay = fenceTime > 0 && fenceTime < fTime; }
    void CheckAfterFence(float fenceTime, float fTime) { IsAfterFence = fenceTime > 0 && fenceTime < fTime; }
    // Completes the chosen catch: fence and end-of-play flags, catch point on the ground, side,
    // speeds, the motion, and the fielder's catch state.
    void SetupDetail(const BallPhysics& ball);

    DPlayer* Player = nullptr;
    DEFENSE_HIT_CATCH_TYPE Type = DEFENSE_HIT_CATCH_TYPE::None;
    HIT_CATCH_SPEED_TYPE CatchSpeedType = HIT_CATCH_SPEED_TYPE::SafeSpeed;
    engine::Vector3 StartPos{};
    engine::Vector3 Position{};
    float Height = 0;
    float Time = std::numeric_limits<float>::max();
    bool IsFly = false;
    bool IsLinedrive = false;
    bool IsFencePlay = false;
    bool IsAfterFence = false;
    bool IsToEndMotion = false;
    bool IsPlayerFenceHit = false;
    bool IsOneBoundStopCatch = false;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    float CatchAngle = 0;
    float BallSpeed = 0;
    float AverageSpeedOfPlayer = 0;
    float RemainTimeWithBestSpeed = 0;
    const DHitCatchMotionInfo* MotionInfo = nullptr;
    HitCatchMotionType MotionType = HitCatchMotionType::None;
    HIT_CATCH_MOVE_TYPE MoveType = HIT_CATCH_MOVE_TYPE::None;
};

}  // namespace Zelt::Mechanism
