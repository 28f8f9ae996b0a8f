/*
 * Numbers the line-drive catch motions by hand side and height, with a matching name table.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Motion parameters of a line-drive catch.
enum class LINEDRIVE_CATCH_PARAMETER {
    // The hustle catches use the same name for 106; the scoped enums keep the two apart.
    FOREHAND_HIGH = 3000,
    FOREHAND_CENTER = 3001,
    FOREHAND_LOW = 3002,
    BACKHAND_HIGH = 3003,
    BACKHAND_CENTER = 3004,
    BACKHAND_LOW = 3005,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::LINEDRIVE_CATCH_PARAMETER> {
    using T = Zelt::Mechanism::LINEDRIVE_CATCH_PARAMETER;
    // Listed in value order from 3000, so 3004 sits at index 4.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::FOREHAND_HIGH, "FOREHAND_HIGH"},     {T::FOREHAND_CENTER, "FOREHAND_CENTER"},
        {T::FOREHAND_LOW, "FOREHAND_LOW"},       {T::BACKHAND_HIGH, "BACKHAND_HIGH"},
        {T::BACKHAND_CENTER, "BACKHAND_CENTER"}, {T::BACKHAND_LOW, "BACKHAND_LOW"},
    };
};
