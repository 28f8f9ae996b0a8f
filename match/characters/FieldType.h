#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The side of a match a team plays on.
enum class FieldType { Away = 0, Home = 1, Max = 2 };

template <>
struct EnumNames<FieldType> {
    static constexpr std::pair<FieldType, std::string_view> entries[] = {
        {FieldType::Away, "Away"}, {FieldType::Home, "Home"}, {FieldType::Max, "Max"}};
};
