/*
 * Gives the event motions fixed numbers and, through an EnumNames specialisation, their text
 * names.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The batter's and the runners' event motions (their nEventType); 8 is not used.
enum class offense_event {
    Admission = 1,
    BB = 2,
    HBP = 3,
    SO = 4,
    HR = 5,
    HR_Greeting = 6,
    Steal = 7,
    ClearBatterBox = 9,
};

template <>
struct EnumNames<offense_event> {
    using T = offense_event;
    // Keep this in step with the enum: a value added there without a pair here has no name in the
    // table.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Admission, "Admission"},
        {T::BB, "BB"},
        {T::HBP, "HBP"},
        {T::SO, "SO"},
        {T::HR, "HR"},
        {T::HR_Greeting, "HR_Greeting"},
        {T::Steal, "Steal"},
        {T::ClearBatterBox, "ClearBatterBox"},
    };
};
