#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// A stack reward of a slot event, earned at a stack count.
struct SlotMissionRewardData {
    int tID = 0;
    int step = 0;  // from 1
    int stepCount = 0;
    int itemID = 0;
    int itemCount = 0;
};

// The slot events' stack rewards, by event table id in file order (ascending steps).
class SlotMissionRewardTBL : public TableBase<SlotMissionRewardTBL> {
  public:
    struct SlotMissionRewardList {
        int eventTID = 0;
        std::vector<SlotMissionRewardData> lstData;
    };

    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, SlotMissionRewardList> dicData;

    static SlotMissionRewardData ParseRow(TableRow& row);
    void AddData(TableRow&, SlotMissionRewardData&& data) {
        SlotMissionRewardList& list = dicData.FindOrAdd(data.tID);
        list.eventTID = data.tID;
        list.lstData.push_back(data);
    }
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    static const SlotMissionRewardList* GetListData(int eventTID);
    // The last reward's stack count, the length of the stack track; 0 without rewards.
    static int MaxStep(int eventTID);
};
