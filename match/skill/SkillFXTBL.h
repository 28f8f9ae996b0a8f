#pragma once
#include "match/skill/SkillRowTable.h"

// "KQ/SkillFX": the particle effects of a skill, for the local user's side (column 1 below 2) or
// the other side, each with its cut-scene step and where it attaches.
class SkillFXTBL : public SkillRowTable<SkillFXTBL> {
  public:
    static const TableInfo info;

    static SkillFXData ParseRow(TableRow& row);
    static void Into(SkillData& skill, SkillFXData&& data) {
        (data.isMyTeam ? skill.myFxDatas : skill.otherFxDatas).push_back(std::move(data));
    }
    static void Clear(SkillData& skill) {
        skill.myFxDatas.clear();
        skill.otherFxDatas.clear();
    }
};
