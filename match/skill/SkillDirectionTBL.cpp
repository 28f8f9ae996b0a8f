/*
 * Turns one row of the cut-scene step table into a SkillDirectionData by column number; a
 * title-card cell above 0 turns the card on, 0 or less leaves it off.
 */
#include "match/skill/SkillDirectionTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SkillDirectionTBL::info{"SkillDirectionTBL", "KQ", "SkillDirection"};

SkillDirectionData SkillDirectionTBL::ParseRow(TableRow& row) {
    SkillDirectionData data;
    data.TID = row.Int(0);
    data.order = row.Int(1);
    data.camType = std::string(row.Cell(2));
    data.directionTime = row.Float(3);
    data.isActiveUI = row.Int(4) > 0;
    data.voiceFile = std::string(row.Cell(5));
    return data;
}

template class TableBase<SkillDirectionTBL>;
