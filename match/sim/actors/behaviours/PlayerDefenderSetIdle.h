#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Sends the fielder back to idle once the state has played TargetRate of its length; with
// PosChange the clip's root moves him along the ground meanwhile.
class PlayerDefenderSetIdle : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    bool PosChange = false;
    float TargetRate = 1;
};

}  // namespace Zelt::Mechanism
