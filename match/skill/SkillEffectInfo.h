#pragma once
#include <memory>
#include <vector>

#include "match/skill/SkillEffect.h"

namespace Match {
class Player;
}

// A skill that fired on a player: its effects, applied while it is in force, and where it stands
// (fired, shown, over).
class SkillEffectInfo {
  public:
    // Stores the owner, the skill, the action value it lasts for and the steal hook; the skill is
    // Enable with every effect applied.
    void Initialize(Match::Player* owner, const SkillData& data, int actionVal, SkillEffect::OnSteal steal);
    // One effect per row of a known type, in order, each applied at once.
    void RegistSkill(const std::vector<SkillEffectData>& rows);
    // The effect of the row's type; null for a type no effect kind takes.
    std::unique_ptr<SkillEffect> CreateSkillEffect(const SkillEffectData& row) const;
    // At a state entry: ends the skill (Complete, effects taken back) once it is no longer valid.
    void Refresh(GameStateType state, int actionVal, bool isPosition);
    // False once the skill is over: a throw or batter skill at a pitcher's admission, a swing or
    // in-bat skill at a batter's admission, its owner out of a place of its kind, a skill of no
    // duration or of the match state (over at the next state entry), or its action value changed.
    bool IsValidState(GameStateType state, int actionVal, bool isPosition) const;
    void Cancel();
    // Every effect's Clear / Apply, then the owner's ratings read afresh.
    void CancelSkill();
    void ActiveSkill();
    void SetSKillState(Skill::State state) { skillState = state; }

    int playerTID() const;
    int skillTID() const { return skillData ? skillData->TID : 0; }
    GameStateType state() const { return skillData ? skillData->invokeState() : GameStateType::None; }
    Skill::DirectionType directionType() const {
        return skillData ? skillData->directionType() : Skill::DirectionType::None;
    }
    Skill::Position skillPosition() const {
        return skillData ? skillData->position() : Skill::Position::None;
    }
    Skill::ActionType actionType() const {
        return skillData ? skillData->actionType() : Skill::ActionType::None;
    }

    Match::Player* player = nullptr;
    const SkillData* skillData = nullptr;
    int activeValue = -1;
    std::vector<std::unique_ptr<SkillEffect>> skillEffects;
    Skill::State skillState = Skill::State::None;
    SkillEffect::OnSteal onSteal;
    // A cut-scene skill's effects were spawned once: it is not spawned again while it waits to be
    // picked.
    bool isShown = false;

  private:
    void RefreshOwner();
};
