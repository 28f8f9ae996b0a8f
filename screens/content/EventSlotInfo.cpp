/*
 * Builds a slot event's state from its tables: the symbol list, a zero count for each symbol and a
 * reward list with nothing got yet. SetData runs from the constructor and fills these in order,
 * since SetHaveList reads the slotList it has just looked up.
 */
#include "screens/content/EventSlotInfo.h"

#include <algorithm>
#include <utility>

const EventSlotItemBase* EventSlotItemListBase::Find(int eventID, int slot) const {
    for (const EventSlotItemBase& item : lstData)
        if (item.itemData.tID == eventID && item.itemData.slotNum == slot) return &item;
    return nullptr;
}

EventSlotItemBase* EventSlotItemListBase::Find(int eventID, int slot) {
    // as_const selects the const overload; without it this would call itself without end.
    return const_cast<EventSlotItemBase*>(std::as_const(*this).Find(eventID, slot));
}

EventSlotRewardBase* EventSlotRewardListBase::PrevRewardBase(int step) {
    // Step 3 finds the reward of step 2; null when no row has the step before.
    for (EventSlotRewardBase& reward : lstData)
        if (reward.rewardData.step + 1 == step) return &reward;
    return nullptr;
}

EventSlotInfo::EventSlotInfo(const Net::EventSetInfo& evInfo) : EventInfo(evInfo) { SetData(eventTID()); }

void EventSlotInfo::SetData(int tID) {
    defineData = SlotEventDefineTBL::GetData(tID);
    slotList = SlotListTBL::GetListData(tID);
    // This reorders the table's own list in place, so its other readers see the new order too;
    // rows of equal type keep their relative order.
    if (slotList && !slotList->lstData.empty())
        std::stable_sort(slotList->lstData.begin(), slotList->lstData.end(),
                         [](const SlotListData& a, const SlotListData& b) { return a.type < b.type; });
    rewardMaxCount = SlotMissionRewardTBL::MaxStep(tID);
    SetMyRewardList(tID);
    SetHaveList();
}

void EventSlotInfo::SetMyRewardList(int tID) {
    if (const auto* rewards = SlotMissionRewardTBL::GetListData(tID))
        for (const SlotMissionRewardData& row : rewards->lstData) myRewardList.Add({row, false});
}

void EventSlotInfo::SetHaveList() {
    if (!slotList) return;
    for (const SlotListData& row : slotList->lstData) {
        SlotListData data;
        data.tID = eventTID();
        // Only the two keys that Find compares are filled in.
        data.slotNum = row.slotNum;
        haveSlotItem.Add({data, 0});
    }
}

void EventSlotInfo::IsGetReward(int count) {
    // A count of 3 marks steps 1 to 3.
    for (EventSlotRewardBase& reward : myRewardList.lstData)
        if (reward.rewardData.step <= count) reward.isGet = true;
}
