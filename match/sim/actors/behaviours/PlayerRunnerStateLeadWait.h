#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// A runner holding his lead: 3 s after the state starts he digs in once.
class PlayerRunnerStateLeadWait : public PlayerStateMachineBase {
  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    static constexpr float kDigTime = 3.0f;
};

}  // namespace Zelt::Mechanism
