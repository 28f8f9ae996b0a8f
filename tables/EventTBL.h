#pragma once
#include "tables/DictionaryTable.h"
#include "tables/EventData.h"

// The events by id. Column 11 must be an integer but is not kept.
class EventTBL
    : public DictionaryTable<EventTBL, EventTBLRows::EventData, &EventTBLRows::EventData::eventTID> {
  public:
    using EventType = EventTBLRows::EventType;
    using EventData = EventTBLRows::EventData;

    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static EventData ParseRow(TableRow& row);
};
