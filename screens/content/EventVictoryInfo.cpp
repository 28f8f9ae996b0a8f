/*
 * Builds the event's reward list from the table rows of its TID, each starting out as not taken,
 * and serves lookups by win count on which marking a reward as taken relies.
 */
#include "screens/content/EventVictoryInfo.h"

#include <algorithm>

#include "tables/EventQuestRewardTBL.h"

EventVictoryInfo::EventVictoryInfo(const Net::EventSetInfo& evInfo) : EventInfo(evInfo) {
    for (const auto& row : EventQuestRewardTBL::GetListData(eventTID()))
        lstVicInfo.push_back({row.eventQuestValue, row.rewardItemTID, row.rewardItemCount, 0, false});
}

EventVictoryRewardItemInfo* EventVictoryInfo::FindByVicCount(int vicCount) {
    // The loop takes a reference, so the returned address lies inside lstVicInfo; adding rows
    // later can leave it dangling.
    for (EventVictoryRewardItemInfo& item : lstVicInfo)
        if (item.vicCount == vicCount) return &item;
    return nullptr;
}

EventVictoryRewardItemInfo* EventVictoryInfo::SetRecv(int vicCount, int itemOpenKey) {
    EventVictoryRewardItemInfo* item = FindByVicCount(vicCount);
    if (!item) return nullptr;
    item->isRecv = true;
    item->itemOpenKey = itemOpenKey;
    return item;
}

int EventVictoryInfo::finalVicCount() const {
    int most = 0;
    for (const EventVictoryRewardItemInfo& item : lstVicInfo) most = std::max(most, item.vicCount);
    return most;
}
