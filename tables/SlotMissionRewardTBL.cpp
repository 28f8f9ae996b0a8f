#include "tables/SlotMissionRewardTBL.h"

#include "tables/TableLog.h"

const SlotMissionRewardTBL::SlotMissionRewardList* SlotMissionRewardTBL::GetListData(int eventTID) {
    const SlotMissionRewardList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list;
}

int SlotMissionRewardTBL::MaxStep(int eventTID) {
    const SlotMissionRewardList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list && !list->lstData.empty() ? list->lstData.back().stepCount : 0;
}
