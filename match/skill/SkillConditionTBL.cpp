/*
 * Turns a row of the condition table into a record by column number, so a column moved in the
 * table has to be moved here too.
 */
#include "match/skill/SkillConditionTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SkillConditionTBL::info{"SkillCondition", "KQ", "SkillCondition"};

SkillConditionData SkillConditionTBL::ParseRow(TableRow& row) {
    SkillConditionData data;
    data.TID = row.Int(0);
    data.order = row.Int(2);
    data.conditionType = static_cast<Skill::ConditionType>(row.Int(3));
    data.value = row.Int(4);
    data.stringTID = row.Int(5);
    return data;
}

template class TableBase<SkillConditionTBL>;
