/*
 * Numbers the bases in running order, with home as 4 after third rather than 0, and pairs each
 * value, the None and Max markers included, with its text through EnumNames.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The bases as the match names them.
enum class BaseType { None = 0, Base_1 = 1, Base_2 = 2, Base_3 = 3, Base_H = 4, Max = 5 };

template <>
struct EnumNames<BaseType> {
    static constexpr std::pair<BaseType, std::string_view> entries[] = {
        {BaseType::None, "None"},     {BaseType::Base_1, "Base_1"}, {BaseType::Base_2, "Base_2"},
        {BaseType::Base_3, "Base_3"}, {BaseType::Base_H, "Base_H"}, {BaseType::Max, "Max"}};
};
