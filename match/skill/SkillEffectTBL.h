#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillEffect": what a skill adds while in force, appended to the skill's list; column 1 is
// not read.
class SkillEffectTBL : public SkillRowTable<SkillEffectTBL> {
  public:
    static constexpr TableInfo info{"SkkillEffect", "KQ", "SkillEffect"};

    static SkillEffectData ParseRow(TableRow& row) {
        SkillEffectData data;
        data.TID = row.Int(0);
        data.effectType = static_cast<Skill::EffectType>(row.Int(2));
        data.value = row.Int(3);
        data.stringTID = row.Int(4);
        return data;
    }
    static void Into(SkillData& skill, SkillEffectData&& data) { skill.effectDatas.push_back(data); }
    static void Clear(SkillData& skill) { skill.effectDatas.clear(); }
};
