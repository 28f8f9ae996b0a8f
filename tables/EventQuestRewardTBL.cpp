#include "tables/EventQuestRewardTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo EventQuestRewardTBL::info{"EventQuestRewardTBL", "KQ", "EventQuestReward"};

EventQuestRewardTBL::EventQuestRewardData EventQuestRewardTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
}

const std::vector<EventQuestRewardTBL::EventQuestRewardData>& EventQuestRewardTBL::GetListData(int eventTID) {
    static const std::vector<EventQuestRewardData> none;
    const EventQuestRewardList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list ? list->lstData : none;
}

template class TableBase<EventQuestRewardTBL>;
