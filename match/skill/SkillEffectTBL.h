#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillEffect": what a skill adds while in force, appended to the skill's list; column 1 is
// not read.
class SkillEffectTBL : public SkillRowTable<SkillEffectTBL> {
  public:
    static const TableInfo info;

    static SkillEffectData ParseRow(TableRow& row);
    static void Into(SkillData& skill, SkillEffectData&& data) { skill.effectDatas.push_back(data); }
    static void Clear(SkillData& skill) { skill.effectDatas.clear(); }
};
