/*
 * Hands the configured dugout type and time to the fielder as the state is entered; without a
 * fielder the entry does nothing.
 */
#include "match/sim/actors/behaviours/PlayerDefenderSetGoDugOutType.h"

#include "engine/FieldVisitor.h"
#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

void PlayerDefenderSetGoDugOutType::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Type", Type);
    visitor.Field("Time", Time);
}

void PlayerDefenderSetGoDugOutType::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (IFielder* fielder = dPlayer()) fielder->SetupGoDugoutType(Type, Time);
}

}  // namespace Zelt::Mechanism
