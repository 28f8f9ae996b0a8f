/*
 * Shows or hides a character's ground shadow and gives out the transforms of its two anchors, null
 * where an anchor is not set.
 */
#include "match/characters/ETCActiveUnits.h"

#include "engine/FieldVisitor.h"
#include "foundation/GameObjectUtil.h"

namespace Unit::Character {

// Works on the position's number: 2 to 9 and 11 to 20 show the shadow, while 1, 10 and anything
// outside 1 to 20 hide it.
bool ETCActiveUnits::ShadowPlanUnit::IsActive(E_PLAYER_POSITION role) {
    const int r = static_cast<int>(role);
    return (r >= 2 && r <= 9) || (r >= 11 && r <= 20);
}

void ETCActiveUnits::ShadowPlanUnit::SetActive(bool active) {
    GameObjectUtil::SetActive(plan_shadow.get(), active);
}

engine::Transform* ETCActiveUnits::ShadowPlanUnit::trasform_shadow() const {
    return plan_shadow ? plan_shadow->transform() : nullptr;
}

engine::Transform* ETCActiveUnits::transform_hud() const {
    return plan_hud ? plan_hud->transform() : nullptr;
}

void ETCActiveUnits::Fields(engine::FieldVisitor& v) {
    v.Ref("plan_hud", plan_hud);
    v.Record("shadowPlan", [this](engine::FieldVisitor& r) { r.Ref("plan_shadow", shadowPlan.plan_shadow); });
}

}  // namespace Unit::Character
