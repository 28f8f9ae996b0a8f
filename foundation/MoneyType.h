/*
 * Pairs each currency's value with its name for code that reads EnumNames.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The account's currencies.
enum class MoneyType { Gold = 0, Cash = 1, CCoin = 2, IAP = 3, Free = 4, Max = 5 };

template <>
struct EnumNames<MoneyType> {
    // Max is listed too, so its name parses like a currency's.
    static constexpr std::pair<MoneyType, std::string_view> entries[] = {
        {MoneyType::Gold, "Gold"}, {MoneyType::Cash, "Cash"}, {MoneyType::CCoin, "CCoin"},
        {MoneyType::IAP, "IAP"},   {MoneyType::Free, "Free"}, {MoneyType::Max, "Max"}};
};
