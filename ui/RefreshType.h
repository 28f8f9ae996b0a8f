/*
 * Lists the kinds of change a refresh can report and pairs each with its text in a constexpr
 * table; an enum without its own EnumNames specialisation has no table.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// What changed, for the refresh registry.
enum class RefreshType { Emblem_Takeon = 0, ItemBox_Show = 1, ItemBox_Close = 2 };

template <>
struct EnumNames<RefreshType> {
    static constexpr std::pair<RefreshType, std::string_view> entries[] = {
        {RefreshType::Emblem_Takeon, "Emblem_Takeon"},
        {RefreshType::ItemBox_Show, "ItemBox_Show"},
        {RefreshType::ItemBox_Close, "ItemBox_Close"}};
};
