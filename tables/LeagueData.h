#pragma once
#include <string>

#include "tables/TableRow.h"

// One league of the league table, its fields in column order.
struct LeagueData {
    int leagueID = 0;
    int nameString = 0;  // string id
    std::string leagueIconLargeFile;
    std::string leagueIconSmallFile;
    std::string leagueBGLargeFile;
    std::string leagueBGSmallFile;
    int minPoint = 0;
    int maxPoint = 0;
    int seasonReward = 0;
    int maxGold = 0;
    int getGoldTime = 0;
    int winGoldReward = 0;
    int loseGoldReward = 0;
    int drawGoldReward = 0;
    int goodPlayerGoldReward = 0;
    int groundID = 0;  // the league's stadium (a StadiumTBL id)
    int gameLevel = 0;

    static LeagueData FromRow(TableRow& row) {
        return {row.Int(0),  row.Int(1),  row.Text(2), row.Text(3), row.Text(4), row.Text(5),
                row.Int(6),  row.Int(7),  row.Int(8),  row.Int(9),  row.Int(10), row.Int(11),
                row.Int(12), row.Int(13), row.Int(14), row.Int(15), row.Int(16)};
    }
};
