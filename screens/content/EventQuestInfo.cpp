/*
 * Builds the quest list of an event from the reward table and marks rewards taken.
 */
#include "screens/content/EventQuestInfo.h"

#include "tables/EventQuestRewardTBL.h"

EventQuestInfo::EventQuestInfo(const Net::EventSetInfo& evInfo) : EventInfo(evInfo) {
    // Goals and rewards come from the table; progress starts at zero and untaken.
    for (const auto& row : EventQuestRewardTBL::GetListData(eventTID()))
        lstQuestInfo.push_back({row.eventQuestTID, static_cast<float>(row.eventQuestValue), 0.0f,
                                row.rewardItemTID, row.rewardItemCount, 0, false});
}

// The pointer refers into lstQuestInfo, so adding an element may invalidate it.
EventQuestRewardItemInfo* EventQuestInfo::Find(int eventQuestTID) {
    for (EventQuestRewardItemInfo& item : lstQuestInfo)
        if (item.eventQuestTID == eventQuestTID) return &item;
    return nullptr;
}

EventQuestRewardItemInfo* EventQuestInfo::SetRecv(int eventQuestTID, int itemOpenKey) {
    EventQuestRewardItemInfo* item = Find(eventQuestTID);
    if (!item) return nullptr;
    item->isRecv = true;
    item->itemOpenKey = itemOpenKey;
    return item;
}
