#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Turns a fielder's body further than the clip does, by up to CalibrationAngle degrees between the
// normalised times StartTime and EndTime (a turning throw aimed at its target); at the end of the
// state the fielder goes back to idle, and with PosChange the clip's root moves him along the
// ground.
class PlayerDefenderBodyCalibrate : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    float CalibrationAngle = 0;
    float StartTime = 0;
    float EndTime = 1;
    bool PosChange = false;
    bool setIdle = true;
    float reductionRate = 1;
};

}  // namespace Zelt::Mechanism
