#pragma once
#include <string>

class TableRow;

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

    static LeagueData FromRow(TableRow& row);
};
