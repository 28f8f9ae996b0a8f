#include "tables/EventTBL.h"

#include "foundation/MoneyType.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo EventTBL::info{"EventTBL", "KQ", "Event"};

EventTBL::EventData EventTBL::ParseRow(TableRow& row) {
    EventData data{.eventTID = row.Int(0),
                   .type = row.Enum<EventType>(1),
                   .bannerName = row.Text(2),
                   .titlieTID = row.Int(3),
                   .descTID = row.Int(4),
                   .imgName = row.Text(5),
                   .detailTID = row.Int(6),
                   .stepCount = row.Int(7),
                   .challengeCount = row.Int(8),
                   .rewardItemTID = row.Int(9),
                   .rewardItemCount = row.Int(10)};
    row.Int(11);
    data.resetMoneyType = row.Enum<MoneyType>(12);
    data.resetMoneyAmount = row.Int(13);
    data.gameLevel = row.Int(14);
    return data;
}

template class DictionaryTable<EventTBL, EventTBLRows::EventData, &EventTBLRows::EventData::eventTID>;
