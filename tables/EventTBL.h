#pragma once
#include <string>

#include "foundation/EnumName.h"
#include "foundation/MoneyType.h"
#include "tables/DictionaryTable.h"

namespace EventTBLRows {

enum class EventType { None = 0, Victory = 1, Quest = 2, Season = 3, Slot = 4 };

// One event of the content modes.
struct EventData {
    int eventTID = 0;
    EventType type = EventType::None;
    std::string bannerName;  // banner template in the "EventBanner" folder
    int titlieTID = 0;       // string ids of the title, description and detail
    int descTID = 0;
    std::string imgName;  // background of the event's boxes
    int detailTID = 0;
    int stepCount = 0;
    int challengeCount = 0;  // most tries
    int rewardItemTID = 0;   // the final reward
    int rewardItemCount = 0;
    MoneyType resetMoneyType = MoneyType::Gold;  // price of a reset
    int resetMoneyAmount = 0;
    int gameLevel = 0;
};

}  // namespace EventTBLRows

template <>
struct EnumNames<EventTBLRows::EventType> {
    using E = EventTBLRows::EventType;
    static constexpr EnumName<E> entries[] = {{E::None, "None"},
                                              {E::Victory, "Victory"},
                                              {E::Quest, "Quest"},
                                              {E::Season, "Season"},
                                              {E::Slot, "Slot"}};
};

// The events by id. Column 11 must be an integer but is not kept.
class EventTBL
    : public DictionaryTable<EventTBL, EventTBLRows::EventData, &EventTBLRows::EventData::eventTID> {
  public:
    using EventType = EventTBLRows::EventType;
    using EventData = EventTBLRows::EventData;

    static constexpr TableInfo info{"EventTBL", "KQ", "Event"};

    static EventData ParseRow(TableRow& row) {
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
};
