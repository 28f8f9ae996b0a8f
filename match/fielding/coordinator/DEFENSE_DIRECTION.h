/*
 * Numbers eight directions plus None and lists their names for lookup by enum type.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Where a target lies relative to a fielder's facing and glove side.
enum class DEFENSE_DIRECTION {
    None = 0,
    Front = 1,
    Back = 2,
    ForeHand = 3,
    BackHand = 4,
    // The combined directions have numbers of their own and are not bit flags: Front | ForeHand
    // would be 1 | 3 = 3, which is plain ForeHand, not Front_ForeHand (5).
    Front_ForeHand = 5,
    Front_BackHand = 6,
    Back_ForeHand = 7,
    Back_BackHand = 8,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_DIRECTION> {
    using T = Zelt::Mechanism::DEFENSE_DIRECTION;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Front, "Front"},
        {T::Back, "Back"},
        {T::ForeHand, "ForeHand"},
        {T::BackHand, "BackHand"},
        {T::Front_ForeHand, "Front_ForeHand"},
        {T::Front_BackHand, "Front_BackHand"},
        {T::Back_ForeHand, "Back_ForeHand"},
        {T::Back_BackHand, "Back_BackHand"},
    };
};
