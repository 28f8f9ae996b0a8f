#pragma once
#include "tables/DictionaryTable.h"

namespace EventQuestTBLRows {

// One quest of a quest event.
struct EventQuestData {
    int questID = 0;
    int questType = 0;   // kind of goal
    int questValue = 0;  // target value
    int questName = 0;   // string id of the quest's text
};

}  // namespace EventQuestTBLRows

// The event quests by id. Reports success without its file.
class EventQuestTBL : public DictionaryTable<EventQuestTBL, EventQuestTBLRows::EventQuestData,
                                             &EventQuestTBLRows::EventQuestData::questID> {
  public:
    using EventQuestData = EventQuestTBLRows::EventQuestData;

    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static EventQuestData ParseRow(TableRow& row);
};
