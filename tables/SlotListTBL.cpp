/*
 * Parses slot event prizes and hands out an event's list by its id.
 */
#include "tables/SlotListTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SlotListTBL::info{"SlotListTBL", "KQ", "SlotList"};

SlotListData SlotListTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Enum<SlotType>(6)};
}

// The list is writable and shared, so reordering it changes what later callers see.
SlotListTBL::SlotList* SlotListTBL::GetListData(int eventTID) {
    SlotList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list;
}

template class TableBase<SlotListTBL>;
