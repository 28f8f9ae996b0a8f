#pragma once
#include <array>
#include <map>
#include <memory>

#include "tables/StatUnit.h"

class PlayerBase;

// One player card as the match server sends it: the card, its level, costume, lineup placement
// and its stat bonuses by stat group.
struct xPlayerData {
    using AddStats = std::array<int, StatUnit::DetailCount>;

    int playerTID = 0;
    int level = 0;
    int batter_pos = -1;
    int batter_idx = -1;
    int batter_order = 0;
    int pitcher_pos = -1;
    int pitcher_idx = -1;
    int pitcher_order = 0;
    int exp = 0;
    int costumeID = 0;
    std::map<int, AddStats> addStats;  // stat group key to one bonus per PlayerDetailStat

    // The card with this record's level, costume, placement and bonuses (each group added as an
    // overall layer); null, with "[BUILD] game loader : player({0}) build failed!", for an id no
    // table defines.
    std::shared_ptr<PlayerBase> BuildPlayer() const;
    // idx when 0 <= idx < 255, else -1.
    static int GetPlayerLineup(int idx);
    // Creates the group's bonuses (all 0) when absent, then stores (adds) the value at type; a
    // type outside 0..18 stores nothing. A bonus is one byte: of a value outside 0..255 the low
    // byte is taken, and logged.
    void SetAddStat(int key, int type, int value);
    void AddAddStat(int key, int type, int value);

  private:
    // The group's bonuses (created when absent) and the value's low byte; null for a type out of range.
    int* Slot(int key, int type, int& value);
};
