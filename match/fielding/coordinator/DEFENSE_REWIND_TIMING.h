#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The moments at which fielders record their position and rotation.
enum class DEFENSE_REWIND_TIMING {
    None = 0,
    Timing_Pitcher_Throw = 1,
    Timing_Ball_Hit = 2,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_REWIND_TIMING> {
    using T = Zelt::Mechanism::DEFENSE_REWIND_TIMING;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Timing_Pitcher_Throw, "Timing_Pitcher_Throw"},
        {T::Timing_Ball_Hit, "Timing_Ball_Hit"},
    };
};
