#pragma once
#include "engine/Object.h"
#include "screens/content/EventSubScene.h"
#include "tables/SeasonalRewardTBL.h"

class EventInfo;
class EventMainSceneUI;
class EventQuestInfo;
class EventSeasonalInfo;
class EventSlotInfo;
class EventVictoryInfo;
struct EventVictoryRewardItemInfo;

// The event scene's main sub-scene: the banners of the announced events, and the controller
// behind every event box: each box's button ends in one of its handlers, which checks what the
// client can check and sends the request. The open seasonal and slot events are kept by their ids
// (the records are replaced by every event list).
class EventMainScene : public EventSubScene {
  public:
    explicit EventMainScene(EventScene* scene) : EventSubScene(scene, Type::Main, false, true) {}

    // Shows the main panel, binds it, and asks for the event list.
    void Enter() override;
    void Exit() override;

    // The event list arrived: the banners, not-complete events first; then the entered event's box.
    void Apply();
    void RefreshComplete();
    // A banner's countdown ran out: the list is asked for once until it arrives.
    void Refresh();
    void RefreshJoin(int eventUID);

    void OnOpenVictoryBoxUI(EventVictoryInfo* info);
    void OnOpenQuestBoxUI(EventQuestInfo* info);
    void OnOpenSeasonalEventBox(EventSeasonalInfo* info);
    void OnOpenSlotEventBox(EventSlotInfo* info);
    void OnRefreshRecvVictoryBoxUI(EventVictoryRewardItemInfo* rewardInfo);
    void OnRefrshRecvQuestBoxUI(EventQuestInfo* info);

    void OnClickJoin(int eventUID);
    void OnClickOpenBoxUI(int eventUID);
    void OnClickGameStart();
    void OnClickSearchStop();
    void OnClickVicRecvItem(int eventUID, int vicCount);
    void OnClickQuestRecvItem(int eventUID, int eventQuestTID);
    void OnClickEventComplete(int eventUID);
    void OnSend_MatchOver(int eventUID);
    // Sends the reset when the player has the price; otherwise offers the shop.
    void OnClickVicReset(int eventUID);
    // Each sends nothing after the event's end (notice 951026).
    void OnSeasonalNormalAction();
    void OnSeasonalSpecialAction();
    void OnSeasonalTakeReward(const SeasonalRewardData& rwData, bool bSpecial);
    void OnSeasonalSpecialBuy();
    void OnAutoReward(SeasonalEvent::RewardType type);
    void OnSlotRewardTake();
    // Free spins first, then gold, then diamonds; without the price notice 922032.
    void OnClickSpin();

    EventSeasonalInfo* seasonalInfo() const;
    EventSlotInfo* slotInfo() const;

    engine::Handle<EventMainSceneUI> ui;
    bool isMenuReward = false;
    int seasonalUID = 0, seasonalTID = 0;
    int slotUID = 0, slotTID = 0;

  private:
    void SeasonalAction(bool special);
};
