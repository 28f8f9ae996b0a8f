#include "match/ball/BallUtility.h"

#include <cmath>

#include "engine/Log.h"
#include "match/ball/BallPhysics.h"
#include "match/sim/core/Utility.h"

namespace Zelt {

bool BallUtility::CheckFoulBall(const BallPhysics* ball, int checkBoundIdx) {
    if (!ball) {
        engine::Log::Error("[BALL] ball is't exist!");
        return false;
    }
    if (ball->GetImpactPosition(0).z < 0.0f) return true;
    int overFence = -1;
    if (ball->IsOverFence(overFence) && overFence == 0) return false;
    engine::Vector3 judging;
    if (checkBoundIdx < 0) {
        const float d = Mechanism::Utility::GetBasePos(Mechanism::MBaseType::Base1).magnitude();
        const float t = ball->GetZPosTime(d);
        if (!(t > 0.0f)) {
            judging = ball->GetPosition(ball->GetLiveTime());
        } else if (!ball->IsBounce(t, checkBoundIdx)) {
            judging = ball->GetPosition(t);
        } else {
            judging = ball->GetImpactPosition(checkBoundIdx);
        }
    } else {
        judging = ball->GetImpactPosition(checkBoundIdx);
    }
    return !(judging.z > std::fabs(judging.x));
}

}  // namespace Zelt
