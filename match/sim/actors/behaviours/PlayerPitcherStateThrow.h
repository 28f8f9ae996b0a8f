#pragma once
#include <array>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The delivery ("DEFENDER.PITCHER.P_THROW"): entering a pitching state starts the throw, entering
// a pitch-end state releases the ball and readies the catcher, unless the play is being rewound;
// then the pitcher holds where the rewind put him until the next state of the machine. Moves the
// pitcher with the clip's root, position and turn.
class PlayerPitcherStateThrow : public PlayerStateMachineBase {
  public:
    PlayerPitcherStateThrow();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

  private:
    bool IsPitching(int hash) const;
    bool IsPitchEnd(int hash) const;

    std::array<int, 4> pitching{};
    std::array<int, 4> pitchEnd{};
    bool m_bAdjustPosition = false;
};

}  // namespace Zelt::Mechanism
