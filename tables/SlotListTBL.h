#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/SlotListData.h"
#include "tables/TableBase.h"

// The slot events' prizes, by event table id in file order.
class SlotListTBL : public TableBase<SlotListTBL> {
  public:
    struct SlotList {
        int eventTID = 0;
        std::vector<SlotListData> lstData;
    };

    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, SlotList> dicData;

    static SlotListData ParseRow(TableRow& row);
    void AddData(TableRow&, SlotListData&& data) {
        SlotList& list = dicData.FindOrAdd(data.tID);
        list.eventTID = data.tID;
        list.lstData.push_back(data);
    }
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The event's prizes (the table's own list: the event record sorts it); null, logged, without.
    static SlotList* GetListData(int eventTID);
};
