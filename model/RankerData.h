#pragma once
#include <memory>

#include "model/AccountInfo.h"
#include "model/EmblemBase.h"
#include "tables/LeagueData.h"

// One row of the league ranking: a heading that opens one league's block, or a ranked player
// with the account the ranking fills (name, experience, level, nation).
class RankerData {
  public:
    enum class UIType { League = 0, Ranker = 1 };

    RankerData() = default;
    // A row of that kind with the league of the points (none when no league holds them).
    RankerData(UIType type, int points);

    int userKey = 0;
    int division = 0;
    std::shared_ptr<AccountInfo> accountInfo = std::make_shared<AccountInfo>();
    const LeagueData* leagueData = nullptr;
    int leaguePoint = 0;
    int leagueRank = 0;
    UIType uiType = UIType::Ranker;
    EmblemBase emblem;
};
