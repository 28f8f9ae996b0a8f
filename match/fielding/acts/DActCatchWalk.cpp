/*
 * Steers a walking fielder by feeding his animator a direction and a magnitude each frame until he
 * is within half a metre of TargetPos. Setup arms the act; the first Update past StartTime fires
 * the walk, and CalcWalkAround then steers, tests for arrival and asks for a turn at intervals.
 */
#include "match/fielding/acts/DActCatchWalk.h"

#include <cmath>

#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

void DActCatchWalk::Setup(float fTime, float endTime, engine::Transform* transform,
                          engine::Vector3 targetPos) {
    StartTime = fTime;
    EndTime = endTime;
    targetTransform = transform;
    TargetPos = targetPos;
    RecheckTime = 0;
    shouldRotate = false;
    SetStart(false);
    End = false;
}

bool DActCatchWalk::Update(float fTime, engine::Vector3 LookPos, bool bLeftHand) {
    if (End || fTime <= StartTime) return false;
    if (!Start()) {
        SetStart(true);
        if (SetParameter) SetParameter("InputMagnitude", 1.0f);
        if (SetTrigger) SetTrigger("WalkSeq");
    }
    return CalcWalkAround(LookPos, bLeftHand, fTime);
}

bool DActCatchWalk::CalcWalkAround(engine::Vector3 /*LookPos*/, bool /*bLeftHand*/, float CurTime) {
    engine::Transform* t = targetTransform.get();
    if (!t) return false;
    engine::Vector3 position = t->position();
    position.y = 0;
    engine::Vector3 toTarget = TargetPos - position;
    toTarget.y = 0;
    float angle = 0;
    // Home plate is the origin, so -position points from him to home and the angle is measured
    // from that facing.
    DPlayerFunc::CalcDirection(-position, false, toTarget, angle);
    if (!std::isnan(angle)) {
        // Wraps into -180 to 180: 270 becomes -90 and is sent as 90.
        fAngle = std::remainder(angle, 360.0f);
        if (SetParameter) SetParameter("InputDirection", -fAngle);
    }
    if (SetParameter) SetParameter("InputMagnitude", 1.0f);
    if (toTarget.magnitude() < 0.5f) {
        End = true;
        if (SetParameterBool) SetParameterBool("IsCatchStop", true);
        if (SetParameter) SetParameter("InputMagnitude", 0.0f);
        return true;
    }
    // Tested after arrival, so the stop does not wait for the recheck interval.
    if (CurTime < RecheckTime) return false;
    RecheckTime = CurTime + DDefine::Stand_Turn_Recheck_Time;
    RotateTargetPos = engine::Vector3::zero();
    shouldRotate = true;
    return true;
}

}  // namespace Zelt::Mechanism
