/*
 * Drives a walk through animation parameters and does not move the transform itself. Setup rearms
 * the act, the first Update past StartTime fixes the target and triggers the walk, and each later
 * one passes to CalcWalkAround until arrival sets End.
 */
#include "match/fielding/acts/DActWalkAround.h"

#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

void DActWalkAround::Setup(float fTime, engine::Transform* transform, engine::Vector3 targetPos,
                           bool FromFootPos, float FromFootPosDist) {
    StartTime = fTime;
    targetTransform = transform;
    TargetPos = targetPos;
    fromFootPos = FromFootPos;
    fromFootPosDist = FromFootPosDist;
    // Zero makes the first recheck due as soon as the walk starts.
    RecheckTime = 0;
    shouldRotate = false;
    SetStart(false);
    End = false;
}

bool DActWalkAround::Update(float fTime, engine::Vector3 LookPos, bool bLeftHand) {
    if (End || fTime <= StartTime) return false;
    // Runs once per Setup: the block can rewrite TargetPos from the current position, so repeating
    // it would move the target again.
    if (!Start()) {
        SetStart(true);
        if (engine::Transform* t = targetTransform.get(); t && fromFootPos) {
            engine::Vector3 position = t->position();
            position.y = 0;
            engine::Vector3 away = position - TargetPos;
            away.y = 0;
            TargetPos = position + away.normalized() * fromFootPosDist;
        }
        RotateTargetPos = TargetPos;
        fAngle = 0;
        if (SetParameter) SetParameter("InputMagnitude", 1.0f);
        if (SetTrigger) SetTrigger("WalkSeq");
    }
    return CalcWalkAround(LookPos, bLeftHand, fTime);
}

bool DActWalkAround::CalcWalkAround(engine::Vector3 /*LookPos*/, bool /*bLeftHand*/, float CurTime) {
    engine::Transform* t = targetTransform.get();
    if (!t) return false;
    if (SetParameter) {
        SetParameter("InputDirection", fAngle);
        SetParameter("InputMagnitude", 1.0f);
    }
    engine::Vector3 toTarget = TargetPos - t->position();
    toTarget.y = 0;
    // Arrival is judged on the ground plane, within 0.5 of the target, so height does not matter.
    if (toTarget.magnitude() < 0.5f) {
        End = true;
        if (SetParameterBool) SetParameterBool("IsCatchStop", false);
        if (SetParameter) SetParameter("InputMagnitude", 0.0f);
        return true;
    }
    if (CurTime < RecheckTime) return false;
    RecheckTime = CurTime + DDefine::Stand_Turn_Recheck_Time;
    shouldRotate = true;
    // True stands for two outcomes: arrival, with End set, or a recheck that was due, with
    // shouldRotate set.
    return true;
}

}  // namespace Zelt::Mechanism
