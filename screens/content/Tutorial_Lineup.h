#pragma once
#include "screens/common/TutorialSetInfo.h"

// The lineup tutorials' common tour: the lineup screen is opened, scrolled to the new cards, the
// new card selected and put in place of a lineup player, and the change sent. Each tutorial says
// which cards and what its last steps do.
class Tutorial_Lineup : public TutorialSetInfo {
  public:
    enum StepType {
        LineupTabStart = 1,
        Inven_CharView = 2,
        Inven_CharSelect = 3,
        Inven_ChangeClick = 4,
        Lineup_CharSelect = 5,
        Lineup_ChangeClick = 6,
        Success_Change = 7,
    };

    using TutorialSetInfo::TutorialSetInfo;
    void NextStep() override;
    void Action() override;

  protected:
    // The new card on the owned side, and the lineup card it replaces; null when not owned.
    virtual std::shared_ptr<class PlayerBase> NewCard() const = 0;
    virtual std::shared_ptr<class PlayerBase> LineupCard() const = 0;
    // The tap's action from step 7 on.
    virtual void LastAction() = 0;
};
