/*
 * Numbers the throw motions used for rounding tosses and pairs them with their names. The numbers
 * form two runs, 50001 to 50009 and 50101 to 50108.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Throw-motion numbers of rounding tosses.
enum class ROUNDING_THROW_MOTION {
    NORMAL_ROUNDING1 = 50001,
    NORMAL_ROUNDING2 = 50002,
    RE_ROUNDING = 50003,
    BASE1_ROUNDING1 = 50004,
    BASE1_ROUNDING2 = 50005,
    BASE1_ROUNDING3 = 50006,
    BASE1_ROUNDING4 = 50007,
    BASE1_ROUNDING5 = 50008,
    FLY_CATCH_ROUNDING_TEMP = 50009,
    // The second run starts here; its last digit matches the number in the name, through the
    // change of prefix from OF_RUN_ROUNDING to OF_ROUNDING at 5.
    OF_RUN_ROUNDING_1 = 50101,
    OF_RUN_ROUNDING_2 = 50102,
    OF_RUN_ROUNDING_3 = 50103,
    OF_RUN_ROUNDING_4 = 50104,
    OF_ROUNDING_5 = 50105,
    OF_ROUNDING_6 = 50106,
    OF_ROUNDING_7 = 50107,
    OF_ROUNDING_8 = 50108,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::ROUNDING_THROW_MOTION> {
    using T = Zelt::Mechanism::ROUNDING_THROW_MOTION;
    // The gap between the runs means value minus 50001 isn't a valid index throughout: 50009 sits
    // at index 8, but 50101 follows at index 9 rather than 100. Look entries up by comparing the
    // first member.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::NORMAL_ROUNDING1, "NORMAL_ROUNDING1"},
        {T::NORMAL_ROUNDING2, "NORMAL_ROUNDING2"},
        {T::RE_ROUNDING, "RE_ROUNDING"},
        {T::BASE1_ROUNDING1, "BASE1_ROUNDING1"},
        {T::BASE1_ROUNDING2, "BASE1_ROUNDING2"},
        {T::BASE1_ROUNDING3, "BASE1_ROUNDING3"},
        {T::BASE1_ROUNDING4, "BASE1_ROUNDING4"},
        {T::BASE1_ROUNDING5, "BASE1_ROUNDING5"},
        {T::FLY_CATCH_ROUNDING_TEMP, "FLY_CATCH_ROUNDING_TEMP"},
        {T::OF_RUN_ROUNDING_1, "OF_RUN_ROUNDING_1"},
        {T::OF_RUN_ROUNDING_2, "OF_RUN_ROUNDING_2"},
        {T::OF_RUN_ROUNDING_3, "OF_RUN_ROUNDING_3"},
        {T::OF_RUN_ROUNDING_4, "OF_RUN_ROUNDING_4"},
        {T::OF_ROUNDING_5, "OF_ROUNDING_5"},
        {T::OF_ROUNDING_6, "OF_ROUNDING_6"},
        {T::OF_ROUNDING_7, "OF_ROUNDING_7"},
        {T::OF_ROUNDING_8, "OF_ROUNDING_8"},
    };
};
