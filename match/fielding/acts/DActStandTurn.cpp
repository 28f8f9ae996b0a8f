/*
 * Fires a turn animation when a target lies too far off the current facing. Update gates on time
 * and marks the act started, then CalcStandTurn measures the angle and uses RecheckTime to space
 * out its checks.
 */
#include "match/fielding/acts/DActStandTurn.h"

#include <cmath>

#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

void DActStandTurn::Setup(float fTime, engine::Transform* transform) {
    StartTime = fTime;
    targetTransform = transform;
}

bool DActStandTurn::Update(float fTime, engine::Vector3 TargetPos, bool bLeftHand) {
    if (End || fTime <= StartTime) return false;
    SetStart(true);
    return CalcStandTurn(TargetPos, bLeftHand, fTime);
}

bool DActStandTurn::CalcStandTurn(engine::Vector3 TargetPos, bool bLeftHand, float CurTime) {
    engine::Transform* t = targetTransform.get();
    if (!t || CurTime < RecheckTime) return false;
    // Set before measuring, so a check that fires nothing also waits its interval; a fired turn
    // replaces it with the longer rest below.
    RecheckTime = CurTime + DDefine::Stand_Turn_Recheck_Time;
    engine::Vector3 position = t->position();
    position.y = 0;
    float angle = 0;
    DPlayerFunc::CalcDirection(t->forward(), bLeftHand, TargetPos - position, angle);
    if (std::isnan(angle) || std::fabs(angle) < DDefine::Stand_Turn_Minimum_Angle) return false;
    if (SetTrigger) SetTrigger("Turn");
    if (SetParameter) SetParameter("TurnAngle", angle);
    RecheckTime = CurTime + DDefine::Stand_Turn_Restart_Time;
    return true;
}

}  // namespace Zelt::Mechanism
