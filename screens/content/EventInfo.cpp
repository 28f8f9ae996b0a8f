/*
 * Builds an event's record from its network message and table row, and orders records by
 * completion.
 */
#include "screens/content/EventInfo.h"

#include "foundation/MoneyType.h"
#include "tables/EventTBL.h"

// A state byte of 3 or more becomes Max, so a value outside the enum is never stored; 2 stays End.
EventInfo::EventInfo(const Net::EventSetInfo& evInfo)
    : eventUID(evInfo.uID),
      eventData(EventTBL::GetData(evInfo.tID)),
      state(evInfo.eventState < static_cast<std::uint8_t>(State::Max) ? static_cast<State>(evInfo.eventState)
                                                                      : State::Max) {
    startTimer.Active(evInfo.remainStart);
    endTimer.Active(evInfo.remainEnd);
}

MoneyType EventInfo::resetCostType() const { return eventData ? eventData->resetMoneyType : MoneyType::Gold; }

int EventInfo::SortByClear(const EventInfo& left, const EventInfo& right) {
    if (left.isComplete == right.isComplete) return 0;
    return left.isComplete ? 1 : -1;
}
