#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillDirection": the steps of a skill's cut-scene, in file order: camera shot, length, and
// whether the title card shows with the step.
class SkillDirectionTBL : public SkillRowTable<SkillDirectionTBL> {
  public:
    static const TableInfo info;

    static SkillDirectionData ParseRow(TableRow& row);
    static void Into(SkillData& skill, SkillDirectionData&& data) {
        skill.directionDatas.push_back(std::move(data));
    }
    static void Clear(SkillData& skill) { skill.directionDatas.clear(); }
};
