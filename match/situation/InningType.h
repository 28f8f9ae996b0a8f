#pragma once
#include "foundation/EnumName.h"

// The half of an inning: the away team bats in the top, the home team in the bottom.
enum class InningType { Top = 0, Bottom = 1, Max = 2 };

template <>
struct EnumNames<InningType> {
    static constexpr EnumName<InningType> entries[] = {
        {InningType::Top, "Top"}, {InningType::Bottom, "Bottom"}, {InningType::Max, "Max"}};
};
