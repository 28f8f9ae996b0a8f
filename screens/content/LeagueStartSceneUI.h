#pragma once
#include <functional>

#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "screens/content/LeagueGuidePanelUI.h"

namespace Unit {
class LeagueBadgeUI;
}

// The season start panel: the guide announces the season (911006) over the player's league,
// points and the time to the season's end; a touch once the guide has gone continues (onEnd,
// once).
class LeagueStartSceneUI : public LeagueGuidePanelUI {
  public:
    void Init() override;
    // Points in no league keep the league's name and badge.
    void Apply(const Net::LeagueMessages::LeagueInfo& info);
    void OnClickPanel() override;

    std::function<void()> onEnd;
    engine::Handle<engine::Text> label_Title, label_StartLeague, label_LeageuName, label_Point, label_Touch,
        label_Starting, label_SeasonEnd, label_SeasonEndTime;
    engine::Handle<Unit::LeagueBadgeUI> uiBadge;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override { BossText(911006); }
};
