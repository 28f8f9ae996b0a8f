#pragma once
#include <cstdint>

#include "foundation/ExpireTimer.h"
#include "net/EventSetInfo.h"
#include "tables/EventData.h"

// One announced event and the player's progress in it; the base of the four kinds.
class EventInfo {
  public:
    enum class State { Prev = 0, Curr = 1, End = 2, Max = 3 };

    explicit EventInfo(const Net::EventSetInfo& evInfo);
    virtual ~EventInfo() = default;

    int eventTID() const { return eventData ? eventData->eventTID : 0; }
    EventTBLRows::EventType eventType() const {
        return eventData ? eventData->type : EventTBLRows::EventType::None;
    }
    int challengeMaxCount() const { return eventData ? eventData->challengeCount : 0; }
    // Gold without a row.
    MoneyType resetCostType() const;
    int resetCost() const { return eventData ? eventData->resetMoneyAmount : 0; }
    bool isMax() const { return currCount >= maxCount; }

    void SetJoin(bool flag) { isJoin = flag; }
    void SetComplete(std::uint8_t flag) { isComplete = flag != 0; }
    void SetComplete(bool flag) { isComplete = flag; }
    void remainStartSecond(int seconds) { startTimer.Active(seconds); }
    void remainEndSecond(int seconds) { endTimer.Active(seconds); }
    // Events not complete first: 1 when only left is complete, -1 when only right is.
    static int SortByClear(const EventInfo& left, const EventInfo& right);

    int eventUID = 0;
    const EventTBLRows::EventData* eventData = nullptr;  // none when the table lacks the id
    int challengeRemainCount = 0;
    State state = State::Prev;
    ExpireTimer endTimer;
    ExpireTimer startTimer;
    bool isJoin = false;
    bool isComplete = false;
    int maxCount = 0;
    int currCount = 0;
    int itemBoxKey = 0;  // of the last settled event match; below 1 none
};
