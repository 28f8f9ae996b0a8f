/*
 * Keeps an event's ids and answers questions about it by finding its record again on each call,
 * with an empty answer when it is gone.
 */
#include "screens/content/SeasonalEventSetInfo.h"

#include "screens/content/EventManager.h"
#include "screens/content/EventSeasonalInfo.h"

namespace SeasonalEvent {

void SetInfo::SetData(const EventSeasonalInfo* info) {
    uID = info ? info->eventUID : 0;
    tID = info ? info->eventTID() : 0;
}

EventSeasonalInfo* SetInfo::esInfo() const {
    // An id of 0 means no event, and a record of another kind casts to null.
    return uID > 0 ? dynamic_cast<EventSeasonalInfo*>(EventManager::Inst().GetEventInfoByUID(uID)) : nullptr;
}

bool SetInfo::IsPointAction() const {
    const EventSeasonalInfo* info = esInfo();
    const SeasonalStepListData* steps = info ? info->stepListData : nullptr;
    // The count serves as the last step's number: 10 steps look up step 10. If that step's total
    // is 100, then 99 points give true and 100 give false.
    const SeasonalStepData* last = steps ? steps->Find(steps->Count()) : nullptr;
    return last && info->totalPoint < last->totalPoint;
}

const RewardInfo* SetInfo::GetAutoRewardInfo(RewardType type) const {
    const EventSeasonalInfo* info = esInfo();
    return info ? info->GetAutoRewardInfo(type) : nullptr;
}

int SetInfo::GetTakeCount(RewardType type) const {
    const EventSeasonalInfo* info = esInfo();
    return info && info->rewardListData ? info->rewardListData->GetTakeCount(type) : 0;
}

}  // namespace SeasonalEvent
