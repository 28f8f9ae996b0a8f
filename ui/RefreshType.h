#pragma once
#include "foundation/EnumName.h"

// What changed, for the refresh registry.
enum class RefreshType { Emblem_Takeon = 0, ItemBox_Show = 1, ItemBox_Close = 2 };

template <>
struct EnumNames<RefreshType> {
    static constexpr EnumName<RefreshType> entries[] = {{RefreshType::Emblem_Takeon, "Emblem_Takeon"},
                                                        {RefreshType::ItemBox_Show, "ItemBox_Show"},
                                                        {RefreshType::ItemBox_Close, "ItemBox_Close"}};
};
