/*
 * Copies a pitcher's detail stats and stamina values from the file into the level row. Two column
 * lists map file order to enum index, and both filling and clearing go through them, so the two
 * steps touch the same listed entries.
 */
#include "tables/PlayerPitcherStatTBL.h"

#include "tables/PlayerLevelRowLoading.h"

constexpr TableInfo PlayerPitcherStatTBL::info{"PlayerPitcherStatTBL", "KQ", "PlayerPitcherStat"};

namespace {

using D = PlayerDetailStat;
using S = StaminaType;

// The order is that of file columns 3 to 10, so moving an entry sends its column to another stat.
// The loops in ParseRow and Fill count to 8 and must change with the list.
constexpr D DetailColumns[] = {D::R_Speed,          D::D_STABILITY,     D::D_DECISION,
                               D::D_THROW_SPEED,    D::D_THROW_BALANCE, D::P_Command_Normal,
                               D::P_Command_Crisis, D::R_StaminaBase};
// Same rule for file columns 11 to 16, with loops that count to 6.
constexpr S StaminaColumns[] = {S::R_StaminaSec,
                                S::P_StaminaNotExcell,
                                S::P_StaminaRecovery,
                                S::P_ChangeStaminaBallRecovery,
                                S::P_ChangeStaminaBaseRecovery,
                                S::P_ChangeStaminaExcellRecovery};

}  // namespace

PlayerPitcherStatTBL::Row PlayerPitcherStatTBL::ParseRow(TableRow& row) {
    Row data;
    data.playerTID = row.Int(0);
    data.level = row.Int(1);
    data.memo = row.Cell(2);
    for (int i = 0; i < 8; ++i) data.details[i] = row.Int(3 + i);
    for (int i = 0; i < 6; ++i) data.stamina[i] = row.Int(11 + i);
    return data;
}

void PlayerPitcherStatTBL::Clear(PlayerLevelData& levelData) {
    for (auto column : DetailColumns) levelData.detailStats[static_cast<int>(column)] = 0;
    for (auto column : StaminaColumns) levelData.stamina.value[static_cast<int>(column)] = 0;
}

void PlayerPitcherStatTBL::Fill(TableRow&, PlayerLevelData& levelData, Row&& data) {
    SetMemo(levelData, data.memo);
    // Zeroes every detail stat, even those without a column here, so values set earlier by another
    // table do not survive.
    levelData.detailStats = {};
    for (int i = 0; i < 8; ++i) levelData.detailStats[static_cast<int>(DetailColumns[i])] = data.details[i];
    // Stamina is not zeroed first: entries outside the list keep their value.
    for (int i = 0; i < 6; ++i)
        levelData.stamina.value[static_cast<int>(StaminaColumns[i])] = data.stamina[i];
}

template class TableBase<PlayerPitcherStatTBL>;
