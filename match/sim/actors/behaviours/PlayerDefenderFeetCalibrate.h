#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Keeps a fielder's feet on the pitcher's mound: the body is lowered (or raised) by the gap
// between the height the fielder was placed at and the mound surface under him, eased in over
// DurationTime and, with bounceBackOption, eased out again from bounceBackStartTime over
// bounceBackTime.
class PlayerDefenderFeetCalibrate : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    bool newSetup = true;
    float DurationTime = 0.2f;
    bool bounceBackOption = false;
    float bounceBackStartTime = 0;
    float bounceBackTime = 0;
    float fTime = 0;
    float yDiff = 0;
};

}  // namespace Zelt::Mechanism
