#pragma once
#include "screens/match/MatchSidePanelUI.h"

class DefenderControlUI;

// The host of the fielding side's button panel ("DefenserControlUI").
class MatchDefenderUI : public MatchSidePanelUI {
  public:
    enum MatchUI { ThrowControl = 0, Max = 1 };

    void Init() override;

    DefenderControlUI* throwCtrlUI() const;

  private:
    const Match::Team* sideTeam(const GameManager& gm) const override;
};
