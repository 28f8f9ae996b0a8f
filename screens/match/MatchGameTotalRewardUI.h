#pragma once
#include "screens/match/MatchGameMatchRewardUI.h"

// The last screen, always shown: both golds in one icon, then the additional items as they came.
class MatchGameTotalRewardUI : public MatchGameMatchRewardUI {
  protected:
    bool HasReward(const LeagueMatchResultInfo&) const override { return true; }
    std::vector<ItemUnit> Rewards(const LeagueMatchResultInfo& resultInfo) override;
    int TitleString() const override { return 912013; }
    bool LimitDescOnScreen() const override { return false; }
};
