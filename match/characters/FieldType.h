#pragma once
#include "foundation/EnumName.h"

// The side of a match a team plays on.
enum class FieldType { Away = 0, Home = 1, Max = 2 };

template <>
struct EnumNames<FieldType> {
    static constexpr EnumName<FieldType> entries[] = {
        {FieldType::Away, "Away"}, {FieldType::Home, "Home"}, {FieldType::Max, "Max"}};
};
