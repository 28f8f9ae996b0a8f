#pragma once
#include "tables/LeagueData.h"
#include "tables/ListTable.h"

// The leagues, one row per division of play, in file order. Reports success without its file.
class LeagueTBL : public ListTable<LeagueTBL, LeagueData> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static LeagueData ParseRow(TableRow& row);

    // The first league whose point range (both ends inclusive) holds the points, or null.
    static const LeagueData* GetData(int point) {
        return FindFirst([point](const LeagueData& d) { return d.minPoint <= point && point <= d.maxPoint; });
    }
    // The first league of the id, or null.
    static const LeagueData* GetDataID(int leagueID) {
        return FindFirst([leagueID](const LeagueData& d) { return d.leagueID == leagueID; });
    }
};
