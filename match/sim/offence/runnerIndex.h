#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// A runner slot of the offence: 0 the batter, 1-3 the runners who started on first to third.
enum class runnerIndex {
    Destroy = -2,
    IndexError = -1,
    Batter = 0,
    Runner1B = 1,
    Runner2B = 2,
    Runner3B = 3,
    Total = 4,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::runnerIndex> {
    using T = Zelt::Mechanism::runnerIndex;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Destroy, "Destroy"},   {T::IndexError, "IndexError"}, {T::Batter, "Batter"},
        {T::Runner1B, "Runner1B"}, {T::Runner2B, "Runner2B"},     {T::Runner3B, "Runner3B"},
        {T::Total, "Total"},
    };
};
