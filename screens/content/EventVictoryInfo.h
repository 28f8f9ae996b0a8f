#pragma once
#include <vector>

#include "screens/content/EventInfo.h"

// A reward of a victory event: what a number of wins earns.
struct EventVictoryRewardItemInfo {
    bool isValid() const { return itemTID > 0; }

    int vicCount = 0;
    int itemTID = 0;
    int itemCount = 0;
    int itemOpenKey = 0;  // the box key once taken
    bool isRecv = false;
};

// Win matches within the challenges left, a reward per number of wins.
class EventVictoryInfo : public EventInfo {
  public:
    explicit EventVictoryInfo(const Net::EventSetInfo& evInfo);

    EventVictoryRewardItemInfo* FindByVicCount(int vicCount);
    // The final reward's win count: the most wins any reward asks (0 without rewards), whatever
    // the number of rows.
    int finalVicCount() const;
    // Marks the reward taken with its box key; none (nothing changed) without one.
    EventVictoryRewardItemInfo* SetRecv(int vicCount, int itemOpenKey);

    std::vector<EventVictoryRewardItemInfo> lstVicInfo;
};
