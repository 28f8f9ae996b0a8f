/*
 * Reset ends in Clear, so a full reset also empties the reward items and the timer; AdditionReward
 * drops non-positive ids and counts.
 */
#include "screens/content/LeagueMatchResultInfo.h"

void LeagueMatchResultInfo::Reset() {
    matchResult = awayScore = homeScore = matchPoint = goodplayTeam = 0;
    matchRewardGold = goodplayRewardGold = limitGold = maxLimitGold = 0;
    Clear();
}

void LeagueMatchResultInfo::Clear() {
    expireTimer = ExpireTimer{};
    lstItems.clear();
}

void LeagueMatchResultInfo::AdditionReward(int itemID, int count) {
    if (itemID > 0 && count > 0) lstItems.push_back(ItemUnit{itemID, count});
}
