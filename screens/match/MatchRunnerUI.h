#pragma once
#include "screens/match/MatchSidePanelUI.h"

class RunnerControlUI;

// The host of the batting side's button panel ("RunnerControlUI").
class MatchRunnerUI : public MatchSidePanelUI {
  public:
    enum MatchUI { RunControl = 0, Max = 1 };

    void Init() override;

    RunnerControlUI* runCtrlUI() const;

  private:
    const Match::Team* sideTeam(const GameManager& gm) const override;
};
