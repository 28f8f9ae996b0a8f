/*
 * Applies by adding the effect's value and clears by adding its negative: a value of 5 goes on as
 * 5 and comes off as -5.
 */
#pragma once
#include <optional>

#include "match/skill/SkillEffect.h"
#include "tables/PlayerStamina.h"

// One stamina value (effect types 106, 107, 108, 212 and 213).
class SkillStaminaEffect : public SkillEffect {
  public:
    void Apply() override { Add(effectData.value); }
    void Clear() override { Add(-effectData.value); }

    // Empty for a type with no stamina value here, STAT_PLUS_PHYSICAL_BASE included.
    static std::optional<StaminaType> StaminaOf(Skill::EffectType type);

  private:
    void Add(int value);
};
