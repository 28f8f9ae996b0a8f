/*
 * Numbers the eight ways three bases can be occupied from 0 to 7 and pairs each enumerator with
 * its name in a compile-time table.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Which of the bases first to third hold a runner slot's runner.
enum class BaseRunnerState {
    // Negative, so it must not index an array sized by Total.
    Any = -1,
    None = 0,
    Base1B = 1,
    Base2B = 2,
    Base3B = 3,
    // The values are no bit mask: first and second together are 4, not 1 + 2.
    Base1B2B = 4,
    Base1B3B = 5,
    Base2B3B = 6,
    BaseFull = 7,
    Total = 8,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::BaseRunnerState> {
    using T = Zelt::Mechanism::BaseRunnerState;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Any, "Any"},           {T::None, "None"},         {T::Base1B, "Base1B"},
        {T::Base2B, "Base2B"},     {T::Base3B, "Base3B"},     {T::Base1B2B, "Base1B2B"},
        {T::Base1B3B, "Base1B3B"}, {T::Base2B3B, "Base2B3B"}, {T::BaseFull, "BaseFull"},
        {T::Total, "Total"},
    };
};
