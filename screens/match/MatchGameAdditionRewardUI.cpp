/*
 * Supplies the reward screen with the match result's added items, copied so the record stays
 * unchanged.
 */
#include "screens/match/MatchGameAdditionRewardUI.h"

#include "screens/content/LeagueMatchResultInfo.h"

bool MatchGameAdditionRewardUI::HasReward(const LeagueMatchResultInfo& resultInfo) const {
    return !resultInfo.lstItems.empty();
}

std::vector<ItemUnit> MatchGameAdditionRewardUI::Rewards(const LeagueMatchResultInfo& resultInfo) {
    return resultInfo.lstItems;
}
