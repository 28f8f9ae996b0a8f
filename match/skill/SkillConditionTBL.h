#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillCondition": the conditions a skill fires under, appended to the skill's list; column 1
// is not read.
class SkillConditionTBL : public SkillRowTable<SkillConditionTBL> {
  public:
    static const TableInfo info;

    static SkillConditionData ParseRow(TableRow& row);
    static void Into(SkillData& skill, SkillConditionData&& data) { skill.conditionDatas.push_back(data); }
    static void Clear(SkillData& skill) { skill.conditionDatas.clear(); }
};
