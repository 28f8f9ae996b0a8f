#pragma once
#include "engine/Authored.h"
#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "ui/UIBase.h"

class LeagueRewardRescUI;
namespace Unit {
class LeagueBadgeUI;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The promotion panel (overlay slot LeagueAdvencedUI, depth 910), over the main screen when a
// settled match raised the league: the new league, its badge, the points and its season reward.
class LeagueAdvencedUI : public UIBase, public engine::Authored {
  public:
    static LeagueAdvencedUI* Open(const Net::LeagueMessages::LeagueInfo& info);

    void Init() override;
    // Points in no league change nothing.
    void Apply(const Net::LeagueMessages::LeagueInfo& info);
    void OnClickClose() { SetActive(false); }
    bool Shuts() override {
        SetActive(false);
        return true;
    }

    engine::Handle<engine::Text> label_EnterLeague, label_Reward, label_Touch, lable_LeaguePoint,
        lable_LeagueName;
    engine::Handle<engine::GameObject> goReward;
    engine::Handle<Unit::LeagueBadgeUI> LeagueBadgeUI;
    engine::Handle<LeagueRewardRescUI> uiRewardIcon;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
