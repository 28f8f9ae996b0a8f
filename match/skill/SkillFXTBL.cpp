/*
 * Turns one row into a SkillFXData by column number; side values 0 and 1 both mean the local
 * user's side, 2 the other.
 */
#include "match/skill/SkillFXTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SkillFXTBL::info{"SkillFx", "KQ", "SkillFX"};

SkillFXData SkillFXTBL::ParseRow(TableRow& row) {
    SkillFXData data;
    data.TID = row.Int(0);
    data.isMyTeam = row.Int(1) < 2;
    data.order = row.Int(2);
    data.fxPosition = static_cast<Skill::FXPosition>(row.Int(3));
    data.fxName = std::string(row.Cell(4));
    return data;
}

template class TableBase<SkillFXTBL>;
