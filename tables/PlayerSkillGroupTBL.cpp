/*
 * Turns a row into its player id, level and ten skill values, which Fill then copies into the
 * level's record.
 */
#include "tables/PlayerSkillGroupTBL.h"

#include "tables/PlayerLevelRowLoading.h"

constexpr TableInfo PlayerSkillGroupTBL::info{"PlayerSkillGroupTBL", "KQ", "PlayerSkillGroup"};

PlayerSkillGroupTBL::Row PlayerSkillGroupTBL::ParseRow(TableRow& row) {
    Row data{row.Int(0), row.Int(2), {}};
    for (int i = 0; i < 10; ++i) data.skills[i] = row.Int(3 + i);
    return data;
}

template class TableBase<PlayerSkillGroupTBL>;
