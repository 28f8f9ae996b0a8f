/*
 * Carries ten skill values per row from ParseRow to Fill, which replaces the level's whole skill
 * list, so nothing of an earlier list survives.
 */
#pragma once
#include <array>

#include "tables/PlayerLevelRowTable.h"

// The ten skill slots of each (player, level); column 1 is not read.
class PlayerSkillGroupTBL : public PlayerLevelRowTable<PlayerSkillGroupTBL> {
  public:
    static const TableInfo info;
    static constexpr bool uniqueLevelRows = true;
    // ParseRow reads the level from this column by a literal 2, so change both together.
    static constexpr int levelColumn = 2;

    struct Row {
        int playerTID = 0;
        int level = 0;
        std::array<int, 10> skills{};
    };

    static Row ParseRow(TableRow& row);
    void Fill(TableRow&, PlayerLevelData& levelData, Row&& data) {
        levelData.skill.assign(data.skills.begin(), data.skills.end());
    }
    static void Clear(PlayerLevelData& levelData) { levelData.skill.clear(); }
};
