#pragma once
#include <array>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The walk to first ("ATTACKER.EVENT.BB"): in "right" and "left" the batter stands where the
// clip's root goes, also as the state ends.
class PlayerBatterStateBB : public PlayerStateMachineBase {
  public:
    PlayerBatterStateBB();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

  private:
    std::array<int, 2> walks{};
};

}  // namespace Zelt::Mechanism
