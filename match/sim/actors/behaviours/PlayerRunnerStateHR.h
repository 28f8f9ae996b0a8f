#pragma once
#include <array>

#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The greeting at home plate after a home run ("ATTACKER.EVENT.R_HR"): the next batter and the
// runners who scored stand on the plate, facing straight ahead, as their state starts.
class PlayerRunnerStateHR : public PlayerStateMachineBase {
  public:
    PlayerRunnerStateHR();
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

  private:
    std::array<int, 3> runnerHome{};
};

}  // namespace Zelt::Mechanism
