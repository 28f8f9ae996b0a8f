#pragma once
#include <vector>

#include "foundation/EnumName.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

enum class SlotType { None = 0, Normal = 1, Rare = 2 };

template <>
struct EnumNames<SlotType> {
    static constexpr EnumName<SlotType> entries[] = {
        {SlotType::None, "None"}, {SlotType::Normal, "Normal"}, {SlotType::Rare, "Rare"}};
};

// One prize of a slot event; the server names a won prize by its slot number.
struct SlotListData {
    int tID = 0;
    int slotNum = 0;
    int itemUID = 0;
    int itemCount = 0;
    int probability = 0;  // hundredths of a percent
    int itemName = 0;     // string id
    SlotType type = SlotType::None;
};

// The slot events' prizes, by event table id in file order.
class SlotListTBL : public TableBase<SlotListTBL> {
  public:
    struct SlotList {
        int eventTID = 0;
        std::vector<SlotListData> lstData;
    };

    static constexpr TableInfo info{"SlotListTBL", "KQ", "SlotList"};

    KeyedRows<int, SlotList> dicData;

    static SlotListData ParseRow(TableRow& row) {
        return {row.Int(0), row.Int(1), row.Int(2),           row.Int(3),
                row.Int(4), row.Int(5), row.Enum<SlotType>(6)};
    }
    void AddData(TableRow&, SlotListData&& data) {
        SlotList& list = dicData.FindOrAdd(data.tID);
        list.eventTID = data.tID;
        list.lstData.push_back(data);
    }
    void Destroy() override { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The event's prizes (the table's own list: the event record sorts it); null, logged, without.
    static SlotList* GetListData(int eventTID);
};
