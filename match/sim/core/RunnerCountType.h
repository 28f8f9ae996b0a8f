#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// What a runner count counts over the offence's runner slots (0 batter-runner, 1-3 base runners).
enum class RunnerCountType {
    normal = 0,
    alive = 1,
    alive_include_batter = 2,
    dead = 3,
    score = 4,
    running = 5,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::RunnerCountType> {
    using T = Zelt::Mechanism::RunnerCountType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::normal, "normal"}, {T::alive, "alive"}, {T::alive_include_batter, "alive_include_batter"},
        {T::dead, "dead"},     {T::score, "score"}, {T::running, "running"},
    };
};
