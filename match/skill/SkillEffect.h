#pragma once
#include <functional>

#include "match/skill/SkillData.h"

enum class E_PLAYER_POSITION;
class StatUnit;

namespace Match {
class Player;
}

// One effect row of a running skill, applied to its owner while the skill is in force. The base
// does nothing either way; each kind adds its value to the card's skill stat block on Apply and
// takes it back on Clear.
class SkillEffect {
  public:
    using OnSteal = std::function<void(E_PLAYER_POSITION, bool)>;
    virtual ~SkillEffect() = default;

    virtual void Clear() {}
    virtual void Apply() {}

    Match::Player* player = nullptr;
    SkillEffectData effectData;
    OnSteal onSteal;

  protected:
    // The owner card's skill stat block; null without one.
    StatUnit* skillStatus() const;
};
