/*
 * Turns the good-play gold into a one-item reward list and lets a click on the list move on when
 * it is empty.
 */
#include "screens/match/MatchGameGoodPlayRewardUI.h"

#include "screens/content/LeagueMatchResultInfo.h"

void MatchGameGoodPlayRewardUI::Awake() {
    MatchGameMatchRewardUI::Awake();
    RegisterMethod("OnClickScrollRect", [this] { OnClickScrollRect(); });
}

void MatchGameGoodPlayRewardUI::OnClickScrollRect() {
    if (uiRewardInfo.lstItems.empty() && onNextStep) onNextStep();
}

bool MatchGameGoodPlayRewardUI::HasReward(const LeagueMatchResultInfo& resultInfo) const {
    return resultInfo.goodplayRewardGold > 0;
}

std::vector<ItemUnit> MatchGameGoodPlayRewardUI::Rewards(const LeagueMatchResultInfo& resultInfo) {
    std::vector<ItemUnit> items;
    // An amount of 0 or less gives an empty list, in line with HasReward; 500 gives one gold item
    // with count 500.
    if (resultInfo.goodplayRewardGold > 0) items.emplace_back(kGoldItemID, resultInfo.goodplayRewardGold);
    return items;
}
