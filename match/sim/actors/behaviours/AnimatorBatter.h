#pragma once
#include <vector>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The batter ("ATTACKER.BATTER"): in his move states (the 72 swings by zone and kind, the cancels,
// the bunt swings and the clearing of the batter's box) he stands where the clip's root goes. The
// behaviour places him itself in those states, so the animator does not move him again.
class AnimatorBatter : public PlayerStateMachineBase {
  public:
    static constexpr bool kOnlyTakesRootMotion = true;

    AnimatorBatter();

    // Called in the move states only.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator&, const engine::AnimatorStateInfo&, int) override {}
    // Outside the move states neither callback does anything.
    uint8_t CallbacksIn(int stateFullPathHash) const override;

    // The move-state names below the machine, in the name table's order.
    static std::vector<std::string> MoveStateNames();

  private:
    bool IsMoveState(int hash) const;

    std::vector<int> moveStates;  // ascending
};

}  // namespace Zelt::Mechanism
