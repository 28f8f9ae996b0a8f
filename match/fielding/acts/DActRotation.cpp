/*
 * Blends a transform from one ground-plane facing to another over a time window, with an optional
 * middle facing for throwers. The SetRotate overloads and SetRotateThrow all end in the one taking
 * two orientations, which stores the window and raises Start; Update then samples it.
 * ReserveRotate parks its request in the same fields, so fTargetTime holds a duration while
 * Reserve is set and an end time once Update has resolved the turn.
 */
#include "match/fielding/acts/DActRotation.h"

#include <algorithm>
#include <cmath>

#include "match/sim/core/CalculateUtility.h"

namespace Zelt::Mechanism {

namespace {

engine::Quaternion Facing(engine::Vector3 direction) {
    return engine::Quaternion::LookRotation(engine::Vector3(direction.x, 0, direction.z).normalized());
}

}  // namespace

void DActRotation::ApplyRotation(engine::Quaternion q) {
    if (engine::Transform* t = targetTransform.get()) t->SetRotation(q);
}

engine::Quaternion DActRotation::CurrentFacing() const {
    engine::Transform* t = targetTransform.get();
    return t ? engine::Quaternion::LookRotation(t->forward()) : engine::Quaternion::identity();
}

// Drops the middle facing of an earlier thrower's turn, which Update would otherwise still route
// through.
void DActRotation::SetRotate(engine::Vector3 vEndDir, float d, float s) {
    bExistMid = false;
    qMid = engine::Quaternion::identity();
    SetRotate(Facing(vEndDir), d, s);
}

void DActRotation::SetRotate(engine::Quaternion end, float d, float s) {
    if (d < 0 || !targetTransform) return;
    SetRotate(CurrentFacing(), end, d, s);
}

void DActRotation::SetRotate(engine::Vector3 vStartDir, engine::Vector3 vEndDir, float d, float s) {
    SetRotate(Facing(vStartDir), Facing(vEndDir), d, s);
}

void DActRotation::SetRotate(engine::Quaternion start, engine::Quaternion end, float d, float s) {
    if (d < 0 || !targetTransform) return;
    SetStart(true);
    qStart = start;
    qEnd = end;
    // The window is kept as clock times: 0.4 s from 2.0 ends at 2.4.
    fTargetTime = s + d;
    StartTime = s;
    if (!startOverwritten) ApplyRotation(qStart);
}

void DActRotation::SetRotateThrow(engine::Vector3 vEndDir, float d, float s, bool isLeft) {
    if (d < 0 || !targetTransform) return;
    engine::Vector3 f = engine::Vector3(vEndDir.x, 0, vEndDir.z).normalized();
    engine::Vector3 forward = targetTransform->forward();
    engine::Quaternion start = engine::Quaternion::LookRotation(forward);
    engine::Quaternion end = Facing(f);
    float a = CalculateUtility::GetAngleXZ(forward, f);
    bExistMid = false;
    qMid = engine::Quaternion::identity();
    if (!std::isnan(a) && a != 0) {
        // Picks the side handed to CalcMidRotPosition. For a left-hander 150 degrees counts with
        // -90 and against 90; for a right-hander -150 counts with 90.
        bool side = isLeft ? (a >= -180 && a <= 0) || (a > 120 && a < 180)
                           : !((a >= 0 && a <= 180) || (a > -180 && a < -120));
        bExistMid = true;
        qMid = Facing(CalculateUtility::CalcMidRotPosition(start, end, side));
    }
    // This overload leaves bExistMid and qMid alone, so the middle facing set above survives.
    SetRotate(start, end, d, s);
}

void DActRotation::ReserveRotate(engine::Vector3 orig, engine::Vector3 end, float duration, float start,
                                 bool bThrow, bool bThrowLeft, bool bForceOrigPos) {
    vOrig = orig;
    vEnd = end;
    fTargetTime = duration;
    StartTime = start;
    ReserveThrow = bThrow;
    ReserveThrowLeft = bThrowLeft;
    ReserveForceOrigPos = bForceOrigPos;
    Reserve = true;
}

void DActRotation::Update(float time) {
    if (End) return;
    CurTime = time;
    // A StartTime of zero or below does not wait.
    if (StartTime > 0 && time < StartTime) return;
    if (Reserve) {
        engine::Vector3 origin = ReserveForceOrigPos || !GetPos ? vOrig : GetPos();
        // From here vEnd is a direction, the form SetRotate and ReCalcRotate expect.
        vEnd = vEnd - origin;
        // The turn set up here is applied below in this same step, and nothing reads the facing
        // between: the start facing would only be overwritten.
        startOverwritten = true;
        if (ReserveThrow)
            SetRotateThrow(vEnd, fTargetTime, StartTime, ReserveThrowLeft);
        else
            SetRotate(vEnd, fTargetTime, StartTime);
        startOverwritten = false;
        // Cleared even if the set-up was refused, because a second pass would subtract the origin
        // from vEnd again.
        Reserve = false;
    }
    if (Start()) {
        if (CurTime > fTargetTime) {
            // The last step lands on the end facing; the step's own blend would only be overwritten.
            ApplyRotation(qEnd);
            SetStart(false);
            return;
        }
        float span = fTargetTime - StartTime;
        float a = span > 0 ? (CurTime - StartTime) / span : 1.0f;
        // With a middle facing each half of the window covers one leg: a fraction of 0.25 is
        // halfway from qStart to qMid, 0.75 halfway from qMid to qEnd.
        if (!bExistMid)
            ApplyRotation(engine::Quaternion::Lerp(qStart, qEnd, std::min(a, 1.0f)));
        else if (a > 0.5f)
            ApplyRotation(engine::Quaternion::Lerp(qMid, qEnd, std::min((a - 0.5f) * 2, 1.0f)));
        else
            ApplyRotation(engine::Quaternion::Lerp(qStart, qMid, a * 2));
    }
}

void DActRotation::ReCalcRotate() {
    // Clamped at zero, since SetRotate ignores a negative duration. At 2.1 in a window ending at
    // 2.4, 0.3 s remain.
    float remaining = std::max(0.0f, fTargetTime - CurTime);
    if (ReserveThrow)
        SetRotateThrow(vEnd, remaining, CurTime, ReserveThrowLeft);
    else
        SetRotate(vEnd, remaining, CurTime);
}

// Shifts the window to the new clock: with curTime 4, a turn from 5.0 to 5.4 becomes 1.0 to 1.4.
void DActRotation::ReCalcCurTime(float curTime) {
    StartTime -= curTime;
    // A reserved turn still holds its duration there, which the restart does not move.
    if (!Reserve) fTargetTime -= curTime;
}

}  // namespace Zelt::Mechanism
