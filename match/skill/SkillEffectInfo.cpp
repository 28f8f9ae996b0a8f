/*
 * Keeps one fired skill and the effects it has on its owner. Initialize builds an effect per table
 * row and applies it at once; Refresh later compares the situation with the one at firing and
 * cancels the skill when it no longer holds. Whenever effects are applied or cleared, RefreshOwner
 * follows, because the owner's attributes are copies.
 */
#include "match/skill/SkillEffectInfo.h"

#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/skill/SkillDetailStatEffect.h"
#include "match/skill/SkillPitchStatEffect.h"
#include "match/skill/SkillStaminaEffect.h"
#include "match/skill/SkillStealEffect.h"

void SkillEffectInfo::Initialize(Match::Player* owner, const SkillData& data, int actionVal,
                                 SkillEffect::OnSteal steal) {
    player = owner;
    // Only the address is kept, so the table record must outlive this skill.
    skillData = &data;
    activeValue = actionVal;
    onSteal = std::move(steal);
    SetSKillState(Skill::State::Enable);
    RegistSkill(data.effectDatas);
}

void SkillEffectInfo::RegistSkill(const std::vector<SkillEffectData>& rows) {
    for (const SkillEffectData& row : rows) {
        std::unique_ptr<SkillEffect> effect = CreateSkillEffect(row);
        if (!effect) continue;
        effect->player = player;
        effect->effectData = row;
        if (row.effectType == Skill::EffectType::STEAL) effect->onSteal = onSteal;
        // Apply works from the owner, row and steal hook, so it comes after they are set.
        effect->Apply();
        skillEffects.push_back(std::move(effect));
    }
    RefreshOwner();
}

std::unique_ptr<SkillEffect> SkillEffectInfo::CreateSkillEffect(const SkillEffectData& row) const {
    using E = Skill::EffectType;
    switch (row.effectType) {
        case E::STAT_PLUS_ALL_CONTROL:
        case E::STAT_PLUS_ALL_BALLPOWER:
        case E::STAT_PLUS_ALL_VELOCITY:
            return std::make_unique<SkillPitchStatEffect>();
        case E::STEAL:
            return std::make_unique<SkillStealEffect>();
        default:
            break;
    }
    // The two helpers are asked in turn for types outside the switch; a type neither takes gives
    // null, and RegistSkill skips that row.
    if (SkillStaminaEffect::StaminaOf(row.effectType)) return std::make_unique<SkillStaminaEffect>();
    if (SkillDetailStatEffect::DetailStatOf(row.effectType)) return std::make_unique<SkillDetailStatEffect>();
    return nullptr;
}

void SkillEffectInfo::Refresh(GameStateType state, int actionVal, bool isPosition) {
    if (IsValidState(state, actionVal, isPosition)) return;
    Cancel();
}

// activeValue was read at firing. A Throw skill fired at pitch count 12 stays valid while the
// count reads 12 and ends at 13, or earlier at the next PitcherAdmission even if the count is
// still 12.
bool SkillEffectInfo::IsValidState(GameStateType state, int actionVal, bool isPosition) const {
    using A = Skill::ActionType;
    const A action = actionType();
    if (state == GameStateType::PitcherAdmission && (action == A::Throw || action == A::Batter)) return false;
    if (state == GameStateType::BatterAdmission && (action == A::Swing || action == A::InBat)) return false;
    if (!isPosition) return false;
    if (action == A::None || action == A::Match) return false;
    return actionVal == activeValue;
}

// Each call runs Clear on every effect again, so SkillManager leaves out skills that are already
// Complete.
void SkillEffectInfo::Cancel() {
    SetSKillState(Skill::State::Complete);
    CancelSkill();
}

void SkillEffectInfo::CancelSkill() {
    for (auto& effect : skillEffects) effect->Clear();
    RefreshOwner();
}

void SkillEffectInfo::ActiveSkill() {
    for (auto& effect : skillEffects) effect->Apply();
    RefreshOwner();
}

int SkillEffectInfo::playerTID() const { return player ? player->playerTID() : 0; }

void SkillEffectInfo::RefreshOwner() {
    // The simulation reads some ratings from the actor's attributes, which are copies.
    if (player && player->playerAttribute && !skillEffects.empty())
        player->playerAttribute->RefreshAttributes();
}
