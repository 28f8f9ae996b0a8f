#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The grade of a pitching gauge stop, best first; Max is no grade yet.
enum class PitchRelease { Excellent = 0, Great = 1, Nice = 2, Normal = 3, Failed = 4, Max = 5 };

template <>
struct EnumNames<PitchRelease> {
    using T = PitchRelease;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Excellent, "Excellent"}, {T::Great, "Great"},   {T::Nice, "Nice"},
        {T::Normal, "Normal"},       {T::Failed, "Failed"}, {T::Max, "Max"}};
};
