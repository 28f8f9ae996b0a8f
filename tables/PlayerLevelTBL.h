#pragma once
#include <array>
#include <string_view>

#include "tables/PlayerLevelRowTable.h"

// Upgrade needs and prices per (player, level). Each row also gets the tokens spent on the
// player's lower levels: the running sum of the needs of the player's earlier rows, restarting
// whenever the player id changes from the row before, so a player's rows belong together and
// in ascending level order.
class PlayerLevelTBL : public PlayerLevelRowTable<PlayerLevelTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static constexpr bool uniqueLevelRows = true;

    struct Row {
        int playerTID = 0;
        int level = 0;
        std::string_view memo;  // the row's cell, read while the row is
        int need = 0;
        int moneyID = 0;
        int moneyCount = 0;
        std::array<int, 3> itemIDs{};
        std::array<int, 3> itemCounts{};
    };

    static Row ParseRow(TableRow& row);
    void Fill(TableRow& row, PlayerLevelData& levelData, Row&& data);
    void OnLoadStart();
    static void Clear(PlayerLevelData& levelData);

  private:
    int runningSum_ = 0;
    int previousTID_ = 0;
};
