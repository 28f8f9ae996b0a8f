#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The steal ceremony ("ATTACKER.EVENT.R_STEAL"): the runner is set on his base facing the way he
// breaks, and one of three takes of the ceremony is drawn.
class PlayerRunnerStateSteal : public PlayerStateMachineBase {
  public:
    PlayerRunnerStateSteal() : PlayerStateMachineBase("ATTACKER.EVENT.R_STEAL") {}
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;

    // The take for a draw in [0, 100): 2 up to 33, 3 up to 66, else 1.
    static int DetailOf(int draw);
};

}  // namespace Zelt::Mechanism
