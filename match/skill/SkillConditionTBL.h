#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillCondition": the conditions a skill fires under, appended to the skill's list; column 1
// is not read.
class SkillConditionTBL : public SkillRowTable<SkillConditionTBL> {
  public:
    static constexpr TableInfo info{"SkillCondition", "KQ", "SkillCondition"};

    static SkillConditionData ParseRow(TableRow& row) {
        SkillConditionData data;
        data.TID = row.Int(0);
        data.order = row.Int(2);
        data.conditionType = static_cast<Skill::ConditionType>(row.Int(3));
        data.value = row.Int(4);
        data.stringTID = row.Int(5);
        return data;
    }
    static void Into(SkillData& skill, SkillConditionData&& data) { skill.conditionDatas.push_back(data); }
    static void Clear(SkillData& skill) { skill.conditionDatas.clear(); }
};
