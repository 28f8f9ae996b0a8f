/*
 * Raises one detail stat of the owner while a skill is in force. Apply sends the row's value
 * through Add and Clear sends its negative, so a value of 5 adds 5 and later takes 5 away. The
 * stat returns to where it was only if each Apply is matched by one Clear and the effect row stays
 * the same in between.
 */
#include "match/skill/SkillDetailStatEffect.h"

// The names on the two sides do not match word for word (STAT_PLUS_BASERUNNING_SENSE raises
// B_StealSense), so a new effect type needs its own case here.
std::optional<PlayerDetailStat> SkillDetailStatEffect::DetailStatOf(Skill::EffectType type) {
    using E = Skill::EffectType;
    using D = PlayerDetailStat;
    switch (type) {
        case E::STAT_PLUS_MENTAL_NORMAL:
            return D::P_Command_Normal;
        case E::STAT_PLUS_MENTAL_DANGEROUS:
            return D::P_Command_Crisis;
        case E::STAT_PLUS_FASTBALL:
            return D::B_FastBall;
        case E::STAT_PLUS_BREAKINGBALL:
            return D::B_BreakingBall;
        case E::STAT_PLUS_COURSE_LT:
            return D::B_CourceLT;
        case E::STAT_PLUS_COURSE_RT:
            return D::B_CourceRT;
        case E::STAT_PLUS_COURSE_RB:
            return D::B_CourceRB;
        case E::STAT_PLUS_COURSE_LB:
            return D::B_CourceLB;
        case E::STAT_PLUS_POWER:
            return D::B_Power;
        case E::STAT_PLUS_BATTINGEYE:
            return D::B_BattingEye;
        case E::STAT_PLUS_CATCHER_COMPETENCE:
            return D::B_Competence;
        case E::STAT_PLUS_CATCHER_LEAD:
            return D::B_Lead;
        case E::STAT_PLUS_BASERUNNING_SENSE:
            return D::B_StealSense;
        case E::STAT_PLUS_SPEED:
            return D::R_Speed;
        case E::STAT_PLUS_DEFENSE_STABLITY:
            return D::D_STABILITY;
        case E::STAT_PLUS_DEFENSE_DECISION:
            return D::D_DECISION;
        case E::STAT_PLUS_THROW_SPEED:
            return D::D_THROW_SPEED;
        case E::STAT_PLUS_THROW_BALANCE:
            return D::D_THROW_BALANCE;
        case E::STAT_PLUS_PHYSICAL_BASE:
            return D::R_StaminaBase;
        default:
            return std::nullopt;
    }
}

void SkillDetailStatEffect::Add(int value) {
    StatUnit* unit = skillStatus();
    const std::optional<PlayerDetailStat> stat = DetailStatOf(effectData.effectType);
    // Without a stat unit, or for a type that maps to no stat, nothing changes.
    if (unit && stat) unit->Add(*stat, value);
}
