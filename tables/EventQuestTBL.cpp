#include "tables/EventQuestTBL.h"

#include "tables/KeyedTableLoading.h"

EventQuestTBL::EventQuestData EventQuestTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
}

template class TableBase<EventQuestTBL>;
template class DictionaryTable<EventQuestTBL, EventQuestTBLRows::EventQuestData,
                               &EventQuestTBLRows::EventQuestData::questID>;
