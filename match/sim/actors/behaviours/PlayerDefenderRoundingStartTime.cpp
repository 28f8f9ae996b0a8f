/*
 * Passes the rounding time and type to the fielder on entry, once the position and catch filters
 * let him through.
 */
#include "match/sim/actors/behaviours/PlayerDefenderRoundingStartTime.h"

#include "engine/FieldVisitor.h"
#include "match/sim/actors/IFielder.h"

namespace Zelt::Mechanism {

void PlayerDefenderRoundingStartTime::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Time", Time);
    visitor.Field("ForceRoundingType", ForceRoundingType);
    visitor.Field("hitCatchParam", hitCatchParam);
    visitor.Field("isOnlyOutfielder", isOnlyOutfielder);
    visitor.Field("isOnlyInfielder", isOnlyInfielder);
}

void PlayerDefenderRoundingStartTime::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    IFielder* fielder = dPlayer();
    if (!fielder) return;
    const bool infielder = fielder->isInfielder();
    // With both flags set nobody passes; with neither, everybody does.
    if ((isOnlyOutfielder && infielder) || (isOnlyInfielder && !infielder)) return;
    // The default of -1, like 0, switches this filter off; a value of 3 lets through only a
    // HitCatchType of 3.
    if (hitCatchParam > 0 && fielder->GetParameter("HitCatchType") != hitCatchParam) return;
    fielder->SetupRoundingStartTime(Time, ForceRoundingType);
}

}  // namespace Zelt::Mechanism
