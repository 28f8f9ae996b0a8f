#pragma once
#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "net/LeagueInfo.h"
#include "ui/UIBase.h"

class LeagueRewardRescUI;
namespace Unit {
class LeagueBadgeUI;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The league information box (overlay slot LeagueBoxUI, depth 910): one league at a time, from
// the player's own, with its point range, match gold, stadium and season reward, the time to the
// season's end and the points the player keeps into the next season; the arrows page to the
// neighbouring leagues.
class LeagueBoxUI : public UIBase, public engine::Authored {
  public:
    static LeagueBoxUI* Open(int id, int point, const ExpireTimer& tLeagueTimer);

    void Init() override;
    void Apply(int id, int point, const ExpireTimer& timer);
    // A league without a row or without its stadium changes nothing.
    void ApplyLeagueInfo(int id);
    void OnClickNext() { ApplyLeagueInfo(leagueID + 1); }
    void OnClickPrev() { ApplyLeagueInfo(leagueID - 1); }
    void Close() { SetActive(false); }
    bool Shuts() override {
        Close();
        return true;
    }

    int myID = 0, myPoint = 0, leagueID = 0;
    int prevLeagueID = 0, nextLeagueID = 0;
    ExpireTimer tTimer;
    engine::Handle<engine::Text> lable_LeagueName, lable_Reward, lable_LeaguePoint, lable_EndTime,
        lable_MatchGoldTitle, lable_MatchGold, lable_GroundTitle, lable_Ground, lable_SeasonEnd,
        lable_SeasonEndPoint, lable_Close;
    engine::Handle<engine::GameObject> goReward, btn_Left, btn_Right;
    engine::Handle<Unit::LeagueBadgeUI> UILeagueBadge;
    engine::Handle<LeagueRewardRescUI> uiRewardIcon;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
