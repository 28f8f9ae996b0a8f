#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillList": one row per skill (its name, direction, position kind, trigger state, duration,
// icon, description and banner colour), written field by field over the skill's list row.
class SkillListTBL : public SkillRowTable<SkillListTBL> {
  public:
    static const TableInfo info;

    static SkillListData ParseRow(TableRow& row);
    static void Into(SkillData& skill, SkillListData&& data) { skill.listData = std::move(data); }
    static void Clear(SkillData& skill) { skill.listData = SkillListData{}; }
};
