#include "tables/EventQuestTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo EventQuestTBL::info{"EventQuestTBL", "KQ", "EventQuest", true};

EventQuestTBL::EventQuestData EventQuestTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
}

template class DictionaryTable<EventQuestTBL, EventQuestTBLRows::EventQuestData,
                               &EventQuestTBLRows::EventQuestData::questID>;
