#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Animation parameters shared by the batter and the runners, by name: t trigger, b bool, n int.
enum class atk_common {
    tCurrBatter = 0,
    tRun = 1,
    tEvent = 2,
    bLeft = 3,
    bOut = 4,
    nEventType = 5,
    nEventDetailType = 6,
    tRunnerArrive = 7,
    total = 8,
};

template <>
struct EnumNames<atk_common> {
    using T = atk_common;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::tCurrBatter, "tCurrBatter"},
        {T::tRun, "tRun"},
        {T::tEvent, "tEvent"},
        {T::bLeft, "bLeft"},
        {T::bOut, "bOut"},
        {T::nEventType, "nEventType"},
        {T::nEventDetailType, "nEventDetailType"},
        {T::tRunnerArrive, "tRunnerArrive"},
        {T::total, "total"},
    };
};
