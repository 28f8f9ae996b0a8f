#pragma once
#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/fielding/fielders/DPlayer.h"
#include "tables/DHitCatchMotionInfoTBL.h"

namespace Zelt::Mechanism {

// A planned catch of a batted ball.
struct DHitCatchInfo {
    const DPlayer* player = nullptr;
    HitCatchMotionType motionType = HitCatchMotionType::None;
    DEFENSE_DIRECTION direction = DEFENSE_DIRECTION::None;  // of the catch, seen from the fielder
    engine::Vector3 catchPos;
    float height = 0;      // cm above the ground
    float catchTime = 0;   // s
    float remainTime = 0;  // spare time at best speed, s
    float ballSpeed = 0;   // km/h
    float catchAngle = 0;  // degrees
    bool isFly = false;
    bool isEndMotionSituation = false;
    bool isOneBoundStopCatch = false;
};

}  // namespace Zelt::Mechanism
