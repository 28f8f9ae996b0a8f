#pragma once
#include <limits>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// While the fielder stands, fires a turn animation when the ball drifts 45 degrees or more off his
// facing; checks at most every 0.1 s and rests 3 s after a turn.
class DActStandTurn : public DAct {
  public:
    DActStandTurn() : DAct(D_ACT_TYPE::StandTurn) {}

    void Setup(float fTime, engine::Transform* transform);
    // True when a turn was fired this frame; the fielder then adds the follow-up rotation.
    bool Update(float fTime, engine::Vector3 TargetPos, bool bLeftHand);
    // Whether Update at fTime reads its target: it checks the turn only from RecheckTime on.
    bool ReadsTarget(float fTime) const { return !End && fTime > StartTime && !(fTime < RecheckTime); }
    bool CalcStandTurn(engine::Vector3 TargetPos, bool bLeftHand, float CurTime);

    engine::Handle<engine::Transform> targetTransform;
    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegateFloat SetParameter;
    float StartTime = std::numeric_limits<float>::max();
    float RecheckTime = std::numeric_limits<float>::lowest();
};

}  // namespace Zelt::Mechanism
