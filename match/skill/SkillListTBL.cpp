/*
 * Turns one row into a SkillListData by column number. Enum cells are cast as they stand, without
 * a range check; SkillManager::FiringKinds leaves trigger states and place kinds outside its range
 * out of its masks.
 */
#include "match/skill/SkillListTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SkillListTBL::info{"SkillList", "KQ", "SkillList"};

SkillListData SkillListTBL::ParseRow(TableRow& row) {
    SkillListData data;
    data.TID = row.Int(0);
    data.nameTID = row.Int(1);
    data.titleTID = row.Int(2);
    data.directionType = static_cast<Skill::DirectionType>(row.Int(3));
    data.position = static_cast<Skill::Position>(row.Int(4));
    data.invokeType = static_cast<GameStateType>(row.Int(5));
    data.actionType = static_cast<Skill::ActionType>(row.Int(6));
    data.iconName = std::string(row.Cell(7));
    data.descTID = row.Int(8);
    data.fxType = static_cast<Skill::FXType>(row.Int(9));
    return data;
}

template class TableBase<SkillListTBL>;
