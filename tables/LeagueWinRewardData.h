#pragma once
#include <array>

class TableRow;

// One step of a league's win rewards, its fields in column order.
struct LeagueWinRewardData {
    int winRewardGroupID = 0;
    int winRewardStep = 0;  // counted from 1
    int winRewardCount = 0;
    std::array<int, 3> winRewardItemID{};  // 0 or less: an empty slot

    static LeagueWinRewardData FromRow(TableRow& row);
};
