#pragma once
#include <algorithm>
#include <array>

#include "tables/ListTable.h"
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

// The win-step rewards by group and step, in file order. Reports success without its file.
class LeagueWinRewardTBL : public ListTable<LeagueWinRewardTBL, LeagueWinRewardData> {
  public:
    static constexpr TableInfo info{"LeagueWinRewardTBL", "KQ", "LeagueWinReward", true};

    static LeagueWinRewardData ParseRow(TableRow& row) { return LeagueWinRewardData::FromRow(row); }

    // The first row of the group and step, or null.
    static const LeagueWinRewardData* GetData(int groupID, int step) {
        return FindFirst([&](const LeagueWinRewardData& d) {
            return d.winRewardGroupID == groupID && d.winRewardStep == step;
        });
    }
    // The group's highest step; 0 for a group without rows.
    static int GetMaxStap(int groupID) {
        int most = 0;
        for (const LeagueWinRewardData& d : GetDataList())
            if (d.winRewardGroupID == groupID) most = std::max(most, d.winRewardStep);
        return most;
    }
};
