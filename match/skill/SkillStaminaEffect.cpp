/*
 * Maps a skill effect's type to one stamina value and adds the effect's amount to it in the skill
 * layer of the owner's stats.
 */
#include "match/skill/SkillStaminaEffect.h"

#include "tables/StatUnit.h"

std::optional<StaminaType> SkillStaminaEffect::StaminaOf(Skill::EffectType type) {
    using E = Skill::EffectType;
    switch (type) {
        // The _P and _B types both raise R_StaminaSec, so they share one case.
        case E::STAT_PLUS_PHYSICAL_SEC_P:
        case E::STAT_PLUS_PHYSICAL_SEC_B:
            return StaminaType::R_StaminaSec;
        case E::STAT_PLUS_PHYSICAL_NOT_EXCELLENT:
            return StaminaType::P_StaminaNotExcell;
        case E::STAT_PLUS_PHYSICAL_RECOVERY:
            return StaminaType::P_StaminaRecovery;
        case E::STAT_PLUS_PHYSICAL_SWING:
            return StaminaType::B_StaminaSwing;
        default:
            return std::nullopt;
    }
}

void SkillStaminaEffect::Add(int value) {
    StatUnit* unit = skillStatus();
    const std::optional<StaminaType> kind = StaminaOf(effectData.effectType);
    // With no skill layer, or a type StaminaOf does not map, nothing is added, on Apply and Clear
    // alike.
    if (unit && kind) unit->Add(*kind, value);
}
