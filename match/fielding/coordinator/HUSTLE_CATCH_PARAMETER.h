/*
 * Numbers the catch motions of a hustle by side and height, and pairs the numbers with their names
 * for lookup by enum type.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Motion parameters of a hustle catch.
enum class HUSTLE_CATCH_PARAMETER {
    // The numbers have gaps and don't follow a height order: FRONT_LOW is 112, above FRONT_HIGH at
    // 103. Don't compute one from another. Zero is no enumerator, so a value-initialized variable
    // matches no entry.
    FRONT_CENTER = 102,
    FRONT_HIGH = 103,
    FOREHAND_CENTER = 105,
    FOREHAND_HIGH = 106,
    BACKHAND_LOW = 107,
    BACKHAND_CENTER = 108,
    BACKHAND_HIGH = 109,
    FRONT_LOW = 112,
    FOREHAND_LOW = 204,
    FOREHAND_DIVING = 2000,
    BACKHAND_DIVING = 2001,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::HUSTLE_CATCH_PARAMETER> {
    using T = Zelt::Mechanism::HUSTLE_CATCH_PARAMETER;
    // Search by the first member; position is not the value, as entries[0] holds 102.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::FRONT_CENTER, "FRONT_CENTER"},       {T::FRONT_HIGH, "FRONT_HIGH"},
        {T::FOREHAND_CENTER, "FOREHAND_CENTER"}, {T::FOREHAND_HIGH, "FOREHAND_HIGH"},
        {T::BACKHAND_LOW, "BACKHAND_LOW"},       {T::BACKHAND_CENTER, "BACKHAND_CENTER"},
        {T::BACKHAND_HIGH, "BACKHAND_HIGH"},     {T::FRONT_LOW, "FRONT_LOW"},
        {T::FOREHAND_LOW, "FOREHAND_LOW"},       {T::FOREHAND_DIVING, "FOREHAND_DIVING"},
        {T::BACKHAND_DIVING, "BACKHAND_DIVING"},
    };
};
