#pragma once
#include <vector>

#include "screens/content/EventInfo.h"

// An event quest with its goal, progress and reward.
struct EventQuestRewardItemInfo {
    int eventQuestTID = 0;
    float maxValue = 0.0f;
    float currValue = 0.0f;
    int itemTID = 0;
    int itemCount = 0;
    int itemOpenKey = 0;  // the box key once taken
    bool isRecv = false;
};

// A list of event quests, a reward each, and a final reward.
class EventQuestInfo : public EventInfo {
  public:
    explicit EventQuestInfo(const Net::EventSetInfo& evInfo);

    EventQuestRewardItemInfo* Find(int eventQuestTID);
    // Marks the quest's reward taken with its box key; none (nothing changed) without one.
    EventQuestRewardItemInfo* SetRecv(int eventQuestTID, int itemOpenKey);

    std::vector<EventQuestRewardItemInfo> lstQuestInfo;
};
