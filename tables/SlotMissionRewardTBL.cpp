/*
 * Loads the stack rewards of slot events and gives either an event's whole list or the stack count
 * of its last reward.
 */
#include "tables/SlotMissionRewardTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SlotMissionRewardTBL::info{"SlotMissionRewardTBL", "KQ", "SlotMissionReward"};

SlotMissionRewardData SlotMissionRewardTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
}

const SlotMissionRewardTBL::SlotMissionRewardList* SlotMissionRewardTBL::GetListData(int eventTID) {
    const SlotMissionRewardList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list;
}

int SlotMissionRewardTBL::MaxStep(int eventTID) {
    const SlotMissionRewardList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    // Takes the last row rather than the largest value, so the file must list the rewards in
    // ascending order: stack counts 5, 10, 20 give 20.
    return list && !list->lstData.empty() ? list->lstData.back().stepCount : 0;
}

template class TableBase<SlotMissionRewardTBL>;
