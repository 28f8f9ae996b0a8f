/*
 * Puts the batter's model on a base with its rotation cleared, or does nothing without a model.
 */
#include "match/sim/actors/behaviours/PlayerBatterStateHR.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Utility.h"
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

void PlayerBatterStateHR::SetPosition(int nBase) {
    ActorObject* m = model();
    if (!m) return;
    m->gameObject->transform()->SetRotation(engine::Quaternion::identity());
    // The cast checks no range; the parts of the trot pass 1 to 4.
    m->SetPosition(Utility::GetBasePos(static_cast<MBaseType>(nBase)), true);
}

}  // namespace Zelt::Mechanism
