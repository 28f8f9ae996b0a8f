#pragma once
#include <array>
#include <string_view>

#include "tables/PlayerLevelRowTable.h"

// Batting, catching, fielding and running values and two stamina values per (player, level).
// A row replaces the level row's detail stats (the two command stats stay 0).
class PlayerBatterStatTBL : public PlayerLevelRowTable<PlayerBatterStatTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr bool uniqueLevelRows = true;

    struct Row {
        int playerTID = 0;
        int level = 0;
        std::string_view memo;          // the row's cell, read while the row is
        std::array<int, 17> details{};  // columns 3 to 19
        std::array<int, 2> stamina{};   // columns 20 and 21
    };

    static Row ParseRow(TableRow& row);
    void Fill(TableRow& row, PlayerLevelData& levelData, Row&& data);
    static void Clear(PlayerLevelData& levelData);
};
