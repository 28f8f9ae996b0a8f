/*
 * Resets the actor only when the entered machine's hash is this one's own.
 */
#include "match/sim/actors/behaviours/PlayerCatcherStateWait.h"

#include "match/sim/actors/Actor.h"

namespace Zelt::Mechanism {

void PlayerCatcherStateWait::OnStateMachineEnter(engine::Animator&, int stateMachinePathHash) {
    if (_actor && stateMachinePathHash == m_nStateMachineHash) _actor->Reset();
}

}  // namespace Zelt::Mechanism
