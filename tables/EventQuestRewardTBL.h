#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// The rewards of the victory and quest events, gathered by event in file order.
class EventQuestRewardTBL : public TableBase<EventQuestRewardTBL> {
  public:
    struct EventQuestRewardData {
        int eventTID = 0;
        int eventQuestTID = 0;    // the event quest, or the step of a victory event
        int eventQuestValue = 0;  // value at which the reward is given
        int rewardItemTID = 0;
        int rewardItemCount = 0;
    };
    struct EventQuestRewardList {
        int eventTID = 0;
        std::vector<EventQuestRewardData> lstData;
    };

    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, EventQuestRewardList> dicData;

    static EventQuestRewardData ParseRow(TableRow& row);
    void AddData(TableRow&, EventQuestRewardData&& data) {
        EventQuestRewardList& list = dicData.FindOrAdd(data.eventTID);
        list.eventTID = data.eventTID;
        list.lstData.push_back(data);
    }
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The event's rewards; an empty list with "[TBL] {0} : data({1}) is not exists!" when it has none.
    static const std::vector<EventQuestRewardData>& GetListData(int eventTID);
};
