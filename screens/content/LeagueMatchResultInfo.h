#pragma once
#include <functional>
#include <vector>

#include "foundation/ExpireTimer.h"
#include "model/ItemUnit.h"

// The result of the last net-play match as the match server reported it, for the result screens.
class LeagueMatchResultInfo {
  public:
    LeagueMatchResultInfo() { Reset(); }

    // The result and every value 0, then Clear.
    void Reset();
    // The gold limit's period unset and no items.
    void Clear();
    void Refresh() const {
        if (onRefresh) onRefresh();
    }
    // Only an item and a count both above 0 are kept.
    void AdditionReward(int itemID, int count);
    void SetExpireTimer(int second) { expireTimer.Active(second); }

    std::function<void()> onRefresh;
    int matchResult = 0;
    int awayScore = 0, homeScore = 0;
    int matchPoint = 0;
    int goodplayTeam = 0;
    int matchRewardGold = 0, goodplayRewardGold = 0;
    int limitGold = 0, maxLimitGold = 0;
    ExpireTimer expireTimer;
    std::vector<ItemUnit> lstItems;
};
