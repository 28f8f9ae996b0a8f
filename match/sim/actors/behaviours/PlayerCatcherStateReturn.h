#pragma once
#include <array>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The catcher's throws back ("DEFENDER.CATCHER.C_RETURN"): a return state sends the ball to the
// pitcher; the ends of the strikeout throws send it around the infield, to first, to the pitcher or
// to third. The strikeout throws move the catcher with the clip's root.
class PlayerCatcherStateReturn : public PlayerStateMachineBase {
  public:
    PlayerCatcherStateReturn();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

  private:
    std::array<int, 4> returns{};
    std::array<int, 3> strikeoutThrows{};
    std::array<int, 3> strikeoutEnds{};
};

}  // namespace Zelt::Mechanism
