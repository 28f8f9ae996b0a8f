#pragma once
#include <limits>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Walks the fielder to a point by driving the locomotion parameters, facing the point. The
// fielder's act runner does not advance this kind.
class DActWalkAround : public DAct {
  public:
    DActWalkAround() : DAct(D_ACT_TYPE::WalkAround) {}

    // With FromFootPos the walk ends FromFootPosDist short of targetPos, on the fielder's side.
    void Setup(float fTime, engine::Transform* transform, engine::Vector3 targetPos, bool FromFootPos,
               float FromFootPosDist);
    bool Update(float fTime, engine::Vector3 LookPos, bool bLeftHand);
    bool CalcWalkAround(engine::Vector3 LookPos, bool bLeftHand, float CurTime);

    engine::Handle<engine::Transform> targetTransform;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    AnimationParameterDelegateBool SetParameterBool;
    float StartTime = std::numeric_limits<float>::max();
    float RecheckTime = 0;
    engine::Vector3 TargetPos{};
    engine::Vector3 RotateTargetPos{};
    float fAngle = 0;
    bool shouldRotate = false;
    bool fromFootPos = false;
    float fromFootPosDist = 0;
};

}  // namespace Zelt::Mechanism
