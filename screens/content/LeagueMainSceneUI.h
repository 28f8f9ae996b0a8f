#pragma once
#include <array>
#include <functional>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "ui/UIBase.h"

class AtlasImage;
class LeagueGaugeUI;
class LeagueRewardRescUI;
class LeagueSearchUI;
class ToolTipUI;
namespace Unit {
class LeagueBadgeUI;
}
namespace Zelt::UI {
class UITexture;
}
namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class TweenAnimation;
}  // namespace engine

// The league's home panel: the league's name, badge and points, the win gauge with its reward
// button, the win steps with their rewards and waiting time, and the buttons of matchmaking,
// ranking, records and the league box. Every button is passed up to the main sub-scene.
class LeagueMainSceneUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    // Redraws from the league information; points in no league leave the panel as it was.
    void Apply(const Net::LeagueMessages::LeagueInfo& i);
    // The rewards of one win step (counted from 0); a step without a table row changes nothing.
    void ApplyReward(int selectStep);
    // The step's rewards once its wait is over, else the time left, redrawn every second.
    void ApplyTimer();
    // One redraw of the waiting time; true while the wait lasts.
    bool DrawTimer();

    void OnClickPrevReward() { ApplyReward(currentStepNo - 1); }
    void OnClickNextReward() { ApplyReward(currentStepNo + 1); }
    // A gauge not yet full previews its reward; a full one asks for it.
    void OnClickGaugeReward();
    void OnClickWinReward() { Invoke(onWinReward); }
    void OnClickLeague() { Invoke(onLeague); }
    void OnClickSearch() { Invoke(onSearchStart); }
    // Opens the search panel (hidden until the queue answers) with StopSearch as its stop action.
    void OnSearchStart();
    void StopSearch() { Invoke(onSearchStop); }
    void OnClickRanker() { Invoke(onRanker); }
    void OnClickRecord() { Invoke(onRecord); }
    void OnClickQuest() { Invoke(onQuest); }
    void OnShowRewardTip();
    void OnShowTrophyTip();

    std::function<void()> onSearchStart, onSearchStop, onRanker, onRecord, onQuest, onLeague, onGaugeReward,
        onWinReward;

    Net::LeagueMessages::LeagueInfo info;
    int currentStepNo = 0;

    engine::Handle<engine::Text> lable_LeagueName, lable_LeaguePoint, label_Quest, label_Rank, label_Record,
        label_WinReward, label_WinRewardCount, label_WinRewardWaiting, label_WinRewardWaitingTime,
        label_GaugeReward;
    engine::Handle<Unit::LeagueBadgeUI> uiLeagueBadge;
    engine::Handle<Zelt::UI::UITexture> texture_Title;
    engine::Handle<engine::Slider> winGaugeUI;
    // The wins of the gauge, one cell each.
    engine::Handle<LeagueGaugeUI> uiGaugeCells;
    engine::Handle<AtlasImage> sprite_Gauge;
    engine::Handle<engine::TweenAnimation> dotween;  // the full gauge's pulse
    engine::Handle<engine::Button> btnPrev, btnNext;
    engine::Handle<engine::GameObject> goRewardItems, goWaitingItems, goWinRewardRoot;
    std::array<engine::Handle<LeagueRewardRescUI>, 3> reward_Win;
    engine::Handle<LeagueSearchUI> uiSearch;
    engine::Handle<engine::GameObject> goTipReward, goTipTrophy;
    engine::Handle<ToolTipUI> tipReward, tipTrophy;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Coroutine timer_;
    static void Invoke(const std::function<void()>& action) {
        if (action) action();
    }
};
