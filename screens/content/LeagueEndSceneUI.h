#pragma once
#include <functional>

#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "screens/content/LeagueGuidePanelUI.h"

class LeagueRewardRescUI;
namespace Unit {
class LeagueBadgeUI;
}

// The season end panel: the guide announces the season's end (911027) over the league reached
// and its season reward. Touches: nothing while the guide speaks; once the speech is complete
// the guide leaves; once it has gone the end action runs (once); once the reward was received
// (Reward) the next action runs (once).
class LeagueEndSceneUI : public LeagueGuidePanelUI {
  public:
    void Init() override;
    void Apply(const Net::LeagueMessages::LeagueInfo& info);
    void OnBossOut() override;
    void OnClickPanel() override;
    void Reward() { bNext = true; }

    std::function<void()> onEnd, onNext;
    bool bNext = false;
    bool bReward = false;
    engine::Handle<engine::Text> label_Title, label_Result, label_LeageuName, label_Point, label_Reward,
        label_Touch;
    engine::Handle<engine::GameObject> goReward;
    engine::Handle<Unit::LeagueBadgeUI> uiBadge;
    engine::Handle<LeagueRewardRescUI> uiRewardIcon;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override { BossText(911027); }
};
