#pragma once
#include "engine/Object.h"
#include "engine/animation/HeadLookAt.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Turns the fielder's head toward the ball with a weight, from just after StartTime until
// EndTime; then switches the look-at off and ends.
class DActHeadLook : public DAct {
  public:
    DActHeadLook() : DAct(D_ACT_TYPE::HeadLook) {}

    // Arms the act again for a new window (not started, not ended).
    void Setup(engine::HeadLookAt* lookComponent, float start, float end, float weight);
    void Update(float fTime, engine::Vector3 TargetPos);
    // Ends the act and switches the look-at off.
    void SetEnd();
    engine::Vector3 CalcTargetPos(engine::Vector3 targetPos) const { return targetPos; }

    float StartTime = 0;
    float EndTime = 0;
    float Weight = 0;
    float CurWeight = 0;
    engine::Handle<engine::HeadLookAt> LookComponent;
    GetPositionDelegate GetPlayerPos;
};

}  // namespace Zelt::Mechanism
