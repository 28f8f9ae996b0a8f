#pragma once
#include <string_view>

#include "tables/PlayerLevelRowTable.h"
#include "tables/PlayerPitchStat.h"

// The pitches of each (player, level), one row per pitch, in file order. A pitch given twice
// for the same player and level, or an id below 1, is skipped.
class PlayerPitchInfoTBL : public PlayerLevelRowTable<PlayerPitchInfoTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr bool uniqueLevelRows = false;

    struct Row {
        int playerTID = 0;
        int level = 0;
        std::string_view memo;  // the row's cell, read while the row is
        PlayerPitchStat pitch;
    };

    static Row ParseRow(TableRow& row);
    void Fill(TableRow& row, PlayerLevelData& levelData, Row&& data);
    static void Clear(PlayerLevelData& levelData) { levelData.ballStat.clear(); }
};
