#pragma once
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;
enum class MoneyType;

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
    MoneyType resetMoneyType{};  // price of a reset; Gold unless the row names another
    int resetMoneyAmount = 0;
    int gameLevel = 0;
};

}  // namespace EventTBLRows

template <>
struct EnumNames<EventTBLRows::EventType> {
    using E = EventTBLRows::EventType;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::None, "None"},
                                                                 {E::Victory, "Victory"},
                                                                 {E::Quest, "Quest"},
                                                                 {E::Season, "Season"},
                                                                 {E::Slot, "Slot"}};
};
