#pragma once
#include "match/skill/SkillEffect.h"

// Control, ball power or velocity of every pitch (effect types 101 to 103).
class SkillPitchStatEffect : public SkillEffect {
  public:
    void Apply() override { Add(effectData.value); }
    void Clear() override { Add(-effectData.value); }

  private:
    void Add(int value);
};
