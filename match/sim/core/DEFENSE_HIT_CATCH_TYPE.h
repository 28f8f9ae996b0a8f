/*
 * Classifies catches as fly or ground and gives each value its name through an EnumNames
 * specialisation, for lookups generic over the enum.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The kind of a batted-ball catch.
enum class DEFENSE_HIT_CATCH_TYPE {
    None = 0,
    // Both groups use the same four suffixes in the same order, so a ground value is its fly
    // counterpart plus 4: Fly_Diving is 3, Ground_Diving is 7.
    Fly_Easy = 1,
    Fly_Hard = 2,
    Fly_Diving = 3,
    Fly_Linedrive = 4,
    Ground_Easy = 5,
    Ground_Hard = 6,
    Ground_Diving = 7,
    Ground_Linedrive = 8,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_HIT_CATCH_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_HIT_CATCH_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Fly_Easy, "Fly_Easy"},
        {T::Fly_Hard, "Fly_Hard"},
        {T::Fly_Diving, "Fly_Diving"},
        {T::Fly_Linedrive, "Fly_Linedrive"},
        {T::Ground_Easy, "Ground_Easy"},
        {T::Ground_Hard, "Ground_Hard"},
        {T::Ground_Diving, "Ground_Diving"},
        {T::Ground_Linedrive, "Ground_Linedrive"},
    };
};
