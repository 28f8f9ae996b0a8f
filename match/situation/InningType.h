#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The half of an inning: the away team bats in the top, the home team in the bottom.
enum class InningType { Top = 0, Bottom = 1, Max = 2 };

template <>
struct EnumNames<InningType> {
    static constexpr std::pair<InningType, std::string_view> entries[] = {
        {InningType::Top, "Top"}, {InningType::Bottom, "Bottom"}, {InningType::Max, "Max"}};
};
