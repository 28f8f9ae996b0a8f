#pragma once
#include <optional>

#include "match/skill/SkillEffect.h"
#include "tables/StatUnit.h"

// One detail stat (effect types 104, 105, 201 to 211 and 301 to 306).
class SkillDetailStatEffect : public SkillEffect {
  public:
    void Apply() override { Add(effectData.value); }
    void Clear() override { Add(-effectData.value); }

    // The detail stat an effect type raises; none for the other types.
    static std::optional<PlayerDetailStat> DetailStatOf(Skill::EffectType type);

  private:
    void Add(int value);
};
