/*
 * Numbers the run kinds and lists their names for lookup by enum type.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The run kinds of a fielder's move.
enum class DEFENSE_RUN_TYPE {
    None = 0,
    // The kinds are multiples of ten, so a direction part of 0 to 4 fits between neighbours: 20 +
    // 4 = 24 stays below Fast at 30.
    Slow = 10,
    Normal = 20,
    Fast = 30,
    Step = 40,
    PitcherFast = 130,
    RunToBase = 200,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_RUN_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_RUN_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},           {T::Slow, "Slow"}, {T::Normal, "Normal"},
        {T::Fast, "Fast"},           {T::Step, "Step"}, {T::PitcherFast, "PitcherFast"},
        {T::RunToBase, "RunToBase"},
    };
};
