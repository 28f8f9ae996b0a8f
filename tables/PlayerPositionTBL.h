#pragma once
#include "tables/PlayerLevelRowTable.h"
#include "tables/PlayerTypes.h"

// Gives each named (player, level) its position array of 12 zeroes; no other column is read.
class PlayerPositionTBL : public PlayerLevelRowTable<PlayerPositionTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr bool uniqueLevelRows = true;

    struct Row {
        int playerTID = 0;
        int level = 0;
    };

    static Row ParseRow(TableRow& row);
    void Fill(TableRow&, PlayerLevelData& levelData, Row&&) {
        levelData.position.assign(static_cast<int>(PlayerPosition::Max), 0);
    }
    static void Clear(PlayerLevelData& levelData) { levelData.position.clear(); }
};
