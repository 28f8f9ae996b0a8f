#pragma once
#include <vector>

#include "screens/content/EventInfo.h"
#include "tables/SlotEventDefineTBL.h"
#include "tables/SlotListTBL.h"
#include "tables/SlotMissionRewardTBL.h"

// How many of one slot symbol the player has collected.
struct EventSlotItemBase {
    SlotListData itemData;  // only the event table id and the slot number
    int itemCount = 0;
};

struct EventSlotItemListBase {
    void Add(EventSlotItemBase item) { lstData.push_back(item); }
    void Clear() { lstData.clear(); }
    EventSlotItemBase* Find(int eventID, int slot);
    const EventSlotItemBase* Find(int eventID, int slot) const;

    std::vector<EventSlotItemBase> lstData;
};

// A stack reward and whether it was got.
struct EventSlotRewardBase {
    SlotMissionRewardData rewardData;
    bool isGet = false;
};

struct EventSlotRewardListBase {
    void Add(EventSlotRewardBase reward) { lstData.push_back(reward); }
    // The reward of the step before.
    EventSlotRewardBase* PrevRewardBase(int step);

    std::vector<EventSlotRewardBase> lstData;
};

// A slot machine: free spins, then gold spins, then diamond spins, up to a daily limit; every
// spin wins a prize and adds to the stack that earns the stack rewards.
class EventSlotInfo : public EventInfo {
  public:
    explicit EventSlotInfo(const Net::EventSetInfo& evInfo);

    void SetData(int tID);
    void SetMyRewardList(int tID);
    void SetHaveList();

    int remainPlayCount() const { return (defineData ? defineData->limitPlay : 0) - oneDayPlayCount; }
    int remainFree() const { return (defineData ? defineData->freeCount : 0) - freeCount; }
    int remainGold() const { return (defineData ? defineData->MaxGoldCount : 0) - useGoldCount; }
    bool isFree() const { return remainFree() > 0; }
    bool isGold() const { return remainFree() <= 0 && remainGold() > 0; }
    bool isDia() const { return remainFree() <= 0 && !isGold(); }

    void SetMaxCount(int count) { maxCount = count; }
    void SetMyStackCount(int count) { myStackCount = count; }
    void SetFreeCount(int count) { freeCount = count; }
    void SetUseGoldCount(int count) { useGoldCount = count; }
    void SetDiaCount(int count) { useDiaCount = count; }
    void SetOneDayCount(int count) { oneDayPlayCount = count; }
    void SetStackStep(int step) { stackStep = step; }
    void SetSlotRemainTime(int seconds) { slotRemainTime = seconds; }
    void SetSlotItemIndex(int slot) { slotItemIndex = slot; }
    // Every stack reward up to that step is got; none is ever taken back.
    void IsGetReward(int count);

    const SlotEventDefineData* defineData = nullptr;
    SlotListTBL::SlotList* slotList = nullptr;  // the table's own list, sorted by type
    EventSlotItemListBase haveSlotItem;
    EventSlotRewardListBase myRewardList;
    int maxCount = 0;  // the stack goal of the info answer
    int myStackCount = 0;
    int freeCount = 0;
    int useGoldCount = 0;
    int useDiaCount = 0;
    int oneDayPlayCount = 0;
    int stackStep = 0;
    int slotRemainTime = 0;  // seconds as received
    int slotItemIndex = 0;   // the slot number of the last spin
    int rewardMaxCount = 0;  // the highest stack step of the event
};
