#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// The catcher's crouch between pitches ("DEFENDER.CATCHER.C_WAIT"): entering the machine itself
// brings the catcher back to the state between plays.
class PlayerCatcherStateWait : public PlayerStateMachineBase {
  public:
    PlayerCatcherStateWait() : PlayerStateMachineBase("DEFENDER.CATCHER.C_WAIT") {}
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

}  // namespace Zelt::Mechanism
