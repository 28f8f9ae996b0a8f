/*
 * Numbers the direction part of a run kind and lists the names; None is zero, so adding it to a
 * run kind leaves that kind unchanged.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The direction part of a fielder's run kind.
enum class DEFENSE_RUN_TYPE_DIR_VALUE {
    None = 0,
    ForeHand = 1,
    // The highest value is 4, below the step of ten between run kinds.
    BackHand = 2,
    Front_Ready = 3,
    Back = 4,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_RUN_TYPE_DIR_VALUE> {
    using T = Zelt::Mechanism::DEFENSE_RUN_TYPE_DIR_VALUE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},         {T::ForeHand, "ForeHand"},
        {T::BackHand, "BackHand"}, {T::Front_Ready, "Front_Ready"},
        {T::Back, "Back"},
    };
};
