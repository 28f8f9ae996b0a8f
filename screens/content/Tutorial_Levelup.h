#pragma once
#include "engine/Object.h"
#include "screens/common/TutorialSetInfo.h"

class PlayerDetailPopupUI;

// The level-up tutorial: the pitcher 111003's detail popup is opened and his level-up asked for;
// each tap then works through the result presentations, and once none is left the shop tutorial
// is saved and takes over.
class Tutorial_Levelup : public TutorialSetInfo {
  public:
    static constexpr int kPlayer = 111003;
    enum StepType { PlayerDetail = 1, LevelupClick = 2, LevelupDirection = 3 };

    using TutorialSetInfo::TutorialSetInfo;
    void NextStep() override;
    void Action() override;
    void OnStart() override;
    void OnEnd() override;

    engine::Handle<PlayerDetailPopupUI> uiDetailBox;
};
