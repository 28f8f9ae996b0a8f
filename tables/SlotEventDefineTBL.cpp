/*
 * Reads the slot event definitions into a dictionary keyed by uID.
 */
#include "tables/SlotEventDefineTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo SlotEventDefineTBL::info{"SlotEventDefineTBL", "KQ", "SlotEventDefine"};

SlotEventDefineData SlotEventDefineTBL::ParseRow(TableRow& row) {
    // Filled by position, so the fields of SlotEventDefineData must stay in column order.
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Text(6)};
}

template class DictionaryTable<SlotEventDefineTBL, SlotEventDefineData, &SlotEventDefineData::uID>;
