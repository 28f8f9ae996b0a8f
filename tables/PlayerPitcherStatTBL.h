#pragma once
#include <array>
#include <string_view>

#include "tables/PlayerLevelRowTable.h"

// Pitchers' fielding, running, command and stamina values per (player, level). A row replaces
// the level row's detail stats (the batting ones stay 0) and writes six stamina values into the
// existing record, leaving the swing stamina as the batter table left it.
class PlayerPitcherStatTBL : public PlayerLevelRowTable<PlayerPitcherStatTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr bool uniqueLevelRows = true;

    struct Row {
        int playerTID = 0;
        int level = 0;
        std::string_view memo;         // the row's cell, read while the row is
        std::array<int, 8> details{};  // columns 3 to 10
        std::array<int, 6> stamina{};  // columns 11 to 16
    };

    static Row ParseRow(TableRow& row);
    void Fill(TableRow& row, PlayerLevelData& levelData, Row&& data);
    static void Clear(PlayerLevelData& levelData);
};
