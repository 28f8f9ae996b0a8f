#pragma once
#include <vector>

#include "model/RankerData.h"
#include "net/LeagueMessages.h"

// The ranking's rows: the players by points, higher first, with a heading row before the first
// player of each league. Players whose points fall in no league are left out.
class LeagueRankSetInfo {
  public:
    void SetRankerData(std::vector<Net::LeagueMessages::LeagueUser> leagueRanker, bool prev);
    // A heading first when the row opens a new league.
    void SetListData(const RankerData& data);
    // -1 when left has more points, 1 when fewer, 0 when equal.
    static int GetRankingTypeCompare(const Net::LeagueMessages::LeagueUser& left,
                                     const Net::LeagueMessages::LeagueUser& right);
    static int CompareByRankingType(int left, int right) { return left > right ? -1 : left < right ? 1 : 0; }

    std::vector<RankerData> lstRanking;
    bool isPrev = false;
    int temp = -1;
};
