#pragma once
#include "match/skill/SkillEffect.h"

// Sends the owner off to steal the next base (effect type 214); nothing to take back.
class SkillStealEffect : public SkillEffect {
  public:
    void Apply() override;
};
