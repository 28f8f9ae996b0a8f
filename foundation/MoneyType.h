#pragma once
#include "foundation/EnumName.h"

// The account's currencies.
enum class MoneyType { Gold = 0, Cash = 1, CCoin = 2, IAP = 3, Free = 4, Max = 5 };

template <>
struct EnumNames<MoneyType> {
    static constexpr EnumName<MoneyType> entries[] = {{MoneyType::Gold, "Gold"},   {MoneyType::Cash, "Cash"},
                                                      {MoneyType::CCoin, "CCoin"}, {MoneyType::IAP, "IAP"},
                                                      {MoneyType::Free, "Free"},   {MoneyType::Max, "Max"}};
};
