/*
 * Keeps just the id and level of a row, because Fill writes zeroes whatever else the row holds.
 */
#include "tables/PlayerPositionTBL.h"

#include "tables/PlayerLevelRowLoading.h"

constexpr TableInfo PlayerPositionTBL::info{"PlayerPositionTBL", "KQ", "PlayerPosition"};

PlayerPositionTBL::Row PlayerPositionTBL::ParseRow(TableRow& row) { return {row.Int(0), row.Int(1)}; }

template class TableBase<PlayerPositionTBL>;
