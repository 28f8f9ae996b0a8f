#pragma once
#include <array>

#include "tables/TableRow.h"

// One step of a league's win rewards, its fields in column order.
struct LeagueWinRewardData {
    int winRewardGroupID = 0;
    int winRewardStep = 0;  // counted from 1
    int winRewardCount = 0;
    std::array<int, 3> winRewardItemID{};  // 0 or less: an empty slot

    static LeagueWinRewardData FromRow(TableRow& row) {
        return {row.Int(0), row.Int(1), row.Int(2), {row.Int(3), row.Int(4), row.Int(5)}};
    }
};
