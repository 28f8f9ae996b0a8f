/*
 * Builds the total inside the reward box, positive golds first through AddReward, then the
 * additional items appended directly, and returns a copy of that list.
 */
#include "screens/match/MatchGameTotalRewardUI.h"

#include "screens/content/LeagueMatchResultInfo.h"

std::vector<ItemUnit> MatchGameTotalRewardUI::Rewards(const LeagueMatchResultInfo& resultInfo) {
    RewardInfoUI& box = uiRewardInfo;
    // Without this a second call would add to the first call's items.
    box.lstItems.clear();
    for (int gold : {resultInfo.matchRewardGold, resultInfo.goodplayRewardGold})
        if (gold > 0) box.AddReward(ItemUnit(kGoldItemID, gold));
    box.lstItems.insert(box.lstItems.end(), resultInfo.lstItems.begin(), resultInfo.lstItems.end());
    return box.lstItems;
}
