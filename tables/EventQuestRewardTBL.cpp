#include "tables/EventQuestRewardTBL.h"

#include "tables/TableLog.h"

const std::vector<EventQuestRewardTBL::EventQuestRewardData>& EventQuestRewardTBL::GetListData(int eventTID) {
    static const std::vector<EventQuestRewardData> none;
    const EventQuestRewardList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list ? list->lstData : none;
}
