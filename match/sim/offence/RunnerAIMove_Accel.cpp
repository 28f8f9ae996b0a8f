/*
 * Sets up and runs a start from rest. SetPath works out the end, the direction and the times once
 * and picks a step function; after that each update computes the position from the leg time alone.
 */
#include "match/sim/offence/RunnerAIMove_Accel.h"

#include "match/sim/offence/AIFunc.h"

namespace Zelt::Mechanism {

void RunnerAIMove_Accel::SetPath(float moveStartTime, engine::Vector3 start, engine::Vector3 end,
                                 const AccelRunData& data, bool _nextIsCurve, bool isBatter) {
    startTime = moveStartTime;
    startPos = start;
    accelData = data;
    nextIsCurve = _nextIsCurve;
    moveEnd = false;
    totalReachTime = accelData.GetReachTime();
    accelData.SetAccelForce(totalReachTime, false);
    if (isBatter) {
        SetBatterAccel();
    } else {
        SetRunnerAccel(end);
    }
    // Has to follow the branches, as each of them sets endPos.
    LookAt(endPos);
    setupDone = true;
}

void RunnerAIMove_Accel::SetRunnerAccel(engine::Vector3 end) {
    UpdateAccelMove = &RunnerAIMove_Accel::RunnerStep;
    accelDirection = AIFunc::CalcAccelDirection(nextIsCurve, startPos, end);
    const float d = engine::Vector3::Distance(startPos, end);
    // Stays the full acceleration time even when a near target shortens totalReachTime, because
    // RunnerStep hands it to the distance formula.
    path1ReachTime = totalReachTime;
    if (d < accelData.AccelDistance) {
        endPos = end;
        totalReachTime = accelData.GetTimeByDistance(d);
    } else {
        endPos = startPos + accelDirection * accelData.AccelDistance;
    }
}

void RunnerAIMove_Accel::SetBatterAccel() {
    const engine::Vector3 compare = AIFunc::GetBatterComparePos();
    UpdateAccelMove = &RunnerAIMove_Accel::BatterStep;
    accelDirection = (compare - startPos).normalized();
    const float d = engine::Vector3::Distance(startPos, compare);
    needMoreAccel = accelData.AccelDistance < d;
    path1ReachTime = totalReachTime;
    // Beyond the acceleration he runs on at full speed; a nearer compare point shortens the leg.
    const float lastSpeed = accelData.lastSpeed();
    // With AccelDistance 5, lastSpeed 6 and d 8 this adds 0.5 s; with d 2 it takes off 0.5 s.
    totalReachTime += lastSpeed > 0 ? (d - accelData.AccelDistance) / lastSpeed : 0.0f;
    endPos = compare;
}

void RunnerAIMove_Accel::RunnerStep(float t) {
    SetPosition(startPos + accelDirection * accelData.GetDistanceAtTime(t, path1ReachTime));
}

void RunnerAIMove_Accel::BatterStep(float t) {
    if (t < path1ReachTime) {
        SetPosition(startPos + accelDirection * accelData.GetDistanceAtTime(t, path1ReachTime));
        return;
    }
    // At the end of a far leg the speed term equals d - AccelDistance, so he lands on the compare
    // point.
    SetPosition(startPos +
                accelDirection * (accelData.AccelDistance + accelData.lastSpeed() * (t - path1ReachTime)));
}

}  // namespace Zelt::Mechanism
