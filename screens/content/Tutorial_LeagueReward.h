#pragma once
#include "screens/common/TutorialSetInfo.h"

// The league-reward tutorial: the league main screen asks for the win reward, then each tap works
// through the reward's opening; once it has closed, the pitcher-lineup tutorial is saved and takes
// over.
class Tutorial_LeagueReward : public TutorialSetInfo {
  public:
    enum StepType { LeagueRewardClick = 1, RewardEffect = 2 };

    using TutorialSetInfo::TutorialSetInfo;
    void NextStep() override;
    void Action() override;
    void OnStart() override;
    void OnEnd() override;
};
