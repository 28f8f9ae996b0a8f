#pragma once
#include <limits>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Walks the fielder to TargetPos by driving the locomotion parameters while he keeps facing home
// plate; stops within 0.5 m of the target.
class DActCatchWalk : public DAct {
  public:
    DActCatchWalk() : DAct(D_ACT_TYPE::CatchWalk) {}

    // Arms the act again for a new walk (not started, not ended).
    void Setup(float fTime, float endTime, engine::Transform* transform, engine::Vector3 targetPos);
    // True on arrival, or when the fielder should be turned toward RotateTargetPos (shouldRotate).
    bool Update(float fTime, engine::Vector3 LookPos, bool bLeftHand);
    bool CalcWalkAround(engine::Vector3 LookPos, bool bLeftHand, float CurTime);

    engine::Handle<engine::Transform> targetTransform;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    AnimationParameterDelegateBool SetParameterBool;
    float StartTime = std::numeric_limits<float>::max();
    float EndTime = std::numeric_limits<float>::max();
    float RecheckTime = 0;
    engine::Vector3 TargetPos{};
    engine::Vector3 RotateTargetPos{};
    float fAngle = 0;
    bool shouldRotate = false;
};

}  // namespace Zelt::Mechanism
