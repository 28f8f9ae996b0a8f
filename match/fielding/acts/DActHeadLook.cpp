/*
 * Drives a look-at component during a time window: Setup arms it, Update refreshes weight and
 * target each frame, and SetEnd closes it.
 */
#include "match/fielding/acts/DActHeadLook.h"

namespace Zelt::Mechanism {

void DActHeadLook::Setup(engine::HeadLookAt* lookComponent, float start, float end, float weight) {
    LookComponent = lookComponent;
    StartTime = start;
    EndTime = end;
    Weight = weight;
    CurWeight = 0;
    SetStart(false);
    End = false;
}

void DActHeadLook::Update(float fTime, engine::Vector3 TargetPos) {
    if (End) return;
    if (!Start()) {
        if (fTime <= StartTime) return;
        CurWeight = 0;
        SetStart(true);
    }
    // A first update already past EndTime starts and ends the act in one call, without enabling
    // the look-at.
    if (fTime > EndTime) {
        SetEnd();
        return;
    }
    CurWeight = Weight;
    if (engine::HeadLookAt* look = LookComponent.get()) {
        look->SetWeight(CurWeight);
        look->SetTarget(CalcTargetPos(TargetPos));
        look->SetEnabled(true);
    }
}

void DActHeadLook::SetEnd() {
    End = true;
    if (engine::HeadLookAt* look = LookComponent.get()) look->SetEnabled(false);
}

}  // namespace Zelt::Mechanism
