#pragma once
#include "screens/match/MatchGameMatchRewardUI.h"

// The additional reward screen: the items the match server added, shown when there is one.
class MatchGameAdditionRewardUI : public MatchGameMatchRewardUI {
  protected:
    bool HasReward(const LeagueMatchResultInfo& resultInfo) const override;
    std::vector<ItemUnit> Rewards(const LeagueMatchResultInfo& resultInfo) override;
    int TitleString() const override { return 912012; }
    bool LimitDescOnScreen() const override { return false; }
};
