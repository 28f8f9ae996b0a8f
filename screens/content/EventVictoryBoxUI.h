#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

class EventInfo;
class EventRescUI;
class EventVictoryInfo;
class EventVictoryRewardItemUI;
struct EventVictoryRewardItemInfo;
namespace Zelt::UI {
class UILabel;
}
namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

// The victory event's box (overlay slot EventVictoryBoxUI, depth 910): a reward row per win
// count, the challenge tickets, the countdown, and the start button, or the reset button with its
// price once no challenge is left. Both buttons work only while the event runs and its wins are
// short of the goal.
class EventVictoryBoxUI : public UIBase, public engine::Authored {
  public:
    struct TicketItemUI {
        void SetActive(bool flag);
        void Apply(bool isFail);

        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> atlas_Ticket;
    };

    static EventVictoryBoxUI* Open(EventVictoryInfo* info);
    static EventVictoryBoxUI* SetActiveUI(bool flag);
    static void Refresh(EventVictoryInfo* info);
    static void RefreshRecv(const EventVictoryRewardItemInfo& rewardInfo);

    void Init() override;
    void Reset();
    void Clear() override;
    void Close();
    bool Shuts() override;
    void Apply(EventVictoryInfo* info);
    void RefreshUI(EventVictoryInfo* info);
    void RefreshRecvUI(const EventVictoryRewardItemInfo& rewardInfo);
    EventVictoryRewardItemUI* GetItemUI(int vicCount) const;
    void SetBG(const std::string& imgName);
    void SetInfoUI(int titleTID, int detailTID);
    void SetTimer();
    void SetReward(EventVictoryInfo* info, int currCount);
    void SetChallengeTicket(int maxCount, int remainCount);
    void SetChallengeButton(bool fullFail, const EventVictoryInfo& info);
    void SetSelectItem(int vicCount);
    void SetDisplayReward(int vicCount, int itemTID, int itemCount);
    void OnClickItem(int vicCount, int itemTID, int itemCount);
    void OnClickRecvItem(int vicCount);
    void OnClickEventComplete();
    // Remembers the event as the one searched for, opens the search panel, then starts.
    void OnClickSearch();
    void OnSearchStart();
    void StopSearch();
    // Confirms the reset with its price first.
    void OnClickReset();

    std::function<void()> onSearchStart, onSearchStop;
    std::function<void(int, int)> onClickRecvItem;
    std::function<void(int)> onClickEventComplte, onClickReset;
    engine::Handle<engine::RawImage> sprite_LBanner;
    engine::Handle<engine::Image> sprite_ResetCost;
    engine::Handle<engine::Text> label_Title, label_Detail, label_Timer, label_Reward, label_ResetCost;
    engine::Handle<Zelt::UI::UILabel> label_GameStart, label_InitChallenge;
    engine::Handle<engine::GameObject> timerGroup, go_Reward, goSelectItem;
    std::vector<TicketItemUI> ticketItemUI;
    engine::Handle<engine::Button> button_GameStart, button_InitChallenge;
    std::vector<engine::Handle<EventVictoryRewardItemUI>> lstItem;
    engine::Handle<EventRescUI> selectItemUI;
    int eventTID = 0, eventUID = 0;
    bool isFullFail = false;
    ExpireTimer timer;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ClearRows();
};
