/*
 * Defines the ways a rounding toss can begin and a name table for them.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// How a fielder's rounding toss starts.
enum class ROUNDING_TYPE {
    // The zero value, so a value-initialized variable means no rounding.
    None = 0,
    Normal = 1,
    Base1_Leg_hard = 2,
    Base1_Leg_easy = 3,
    After_Fly_Catch = 4,
    Outfielder_Running = 5,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::ROUNDING_TYPE> {
    using T = Zelt::Mechanism::ROUNDING_TYPE;
    // Index equals value here, from 0 to 5; keep it so when adding a type.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Normal, "Normal"},
        {T::Base1_Leg_hard, "Base1_Leg_hard"},
        {T::Base1_Leg_easy, "Base1_Leg_easy"},
        {T::After_Fly_Catch, "After_Fly_Catch"},
        {T::Outfielder_Running, "Outfielder_Running"},
    };
};
