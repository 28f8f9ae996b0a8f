#pragma once
#include <algorithm>

#include "tables/LeagueWinRewardData.h"
#include "tables/ListTable.h"

// The win-step rewards by group and step, in file order. Reports success without its file.
class LeagueWinRewardTBL : public ListTable<LeagueWinRewardTBL, LeagueWinRewardData> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static LeagueWinRewardData ParseRow(TableRow& row);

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
