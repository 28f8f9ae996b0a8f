/*
 * Turns table rows into the batter part of a player's level data. ParseRow reads cells by column
 * number into a Row, and Fill copies that Row into the level data. DetailColumns links the two and
 * also tells Clear which stats to zero.
 */
#include "model/PlayerBatterStatTBL.h"

#include "tables/PlayerLevelRowLoading.h"

constexpr TableInfo PlayerBatterStatTBL::info{"PlayerBatterStatTBL", "KQ", "PlayerBatterStat"};

namespace {

using D = PlayerDetailStat;

// Order matters: entry i receives column 3 + i, so B_FastBall comes from column 3 and
// R_StaminaBase from column 19.
constexpr D DetailColumns[] = {
    D::B_FastBall,      D::B_BreakingBall, D::B_CourceLT,   D::B_CourceRT,   D::B_CourceRB,
    D::B_CourceLB,      D::B_Power,        D::B_BattingEye, D::B_Competence, D::B_Lead,
    D::R_Speed,         D::B_StealSense,   D::D_STABILITY,  D::D_DECISION,   D::D_THROW_SPEED,
    D::D_THROW_BALANCE, D::R_StaminaBase,
};

}  // namespace

PlayerBatterStatTBL::Row PlayerBatterStatTBL::ParseRow(TableRow& row) {
    Row data;
    data.playerTID = row.Int(0);
    data.level = row.Int(1);
    data.memo = row.Cell(2);
    for (int i = 0; i < 17; ++i) data.details[i] = row.Int(3 + i);
    for (int i = 0; i < 2; ++i) data.stamina[i] = row.Int(20 + i);
    return data;
}

// Zeroes just the listed stats and the two stamina values; other detail stats keep their values,
// unlike in Fill.
void PlayerBatterStatTBL::Clear(PlayerLevelData& levelData) {
    for (auto column : DetailColumns) levelData.detailStats[static_cast<int>(column)] = 0;
    levelData.stamina.value[static_cast<int>(StaminaType::R_StaminaSec)] = 0;
    levelData.stamina.value[static_cast<int>(StaminaType::B_StaminaSwing)] = 0;
}

void PlayerBatterStatTBL::Fill(TableRow&, PlayerLevelData& levelData, Row&& data) {
    SetMemo(levelData, data.memo);
    // Resets the whole array first, so stats without a column here end at 0.
    levelData.detailStats = {};
    for (int i = 0; i < 17; ++i) levelData.detailStats[static_cast<int>(DetailColumns[i])] = data.details[i];
    levelData.stamina.value[static_cast<int>(StaminaType::R_StaminaSec)] = data.stamina[0];
    levelData.stamina.value[static_cast<int>(StaminaType::B_StaminaSwing)] = data.stamina[1];
}

template class TableBase<PlayerBatterStatTBL>;
