#pragma once
#include "screens/match/MatchGameMatchRewardUI.h"

// The good-play reward screen: the gold of the match's good-play award, shown when there is some.
class MatchGameGoodPlayRewardUI : public MatchGameMatchRewardUI {
  public:
    void Awake() override;
    // The reward list moves the sequence on when it lists nothing.
    void OnClickScrollRect();

  protected:
    bool HasReward(const LeagueMatchResultInfo& resultInfo) const override;
    std::vector<ItemUnit> Rewards(const LeagueMatchResultInfo& resultInfo) override;
    int TitleString() const override { return 912010; }
    int DescString() const override { return 912011; }
    bool LimitDescOnScreen() const override { return false; }
    int LoserColor() const override { return 9; }
};
