#pragma once
#include <fmt/format.h>

#include <utility>

#include "tables/PlayerLevelRowTable.h"
#include "tables/TableLoading.h"

// The player level rows' loading side, apart so that the other tables' sources do not read the
// player records.

template <typename Derived>
template <typename Row>
void PlayerLevelRowTable<Derived>::AddData(TableRow& row, Row&& data) {
    if (data.level < 1)
        return row.Fail(Derived::levelColumn, fmt::format("level {0} is no level", data.level));
    if (Derived::uniqueLevelRows && !Unseen({data.playerTID, data.level}))
        return row.Fail(Derived::levelColumn,
                        fmt::format("player {0} level {1} is defined twice", data.playerTID, data.level));
    PlayerLevelData& levelData = PlayerDataManager::Inst().AddLevelData(data.playerTID, data.level);
    this->self().Fill(row, levelData, std::move(data));
    if (row.ok()) ++count_;
}
