#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// How a fielder touches the base at the end of a run to base.
enum class DEFENSE_BASE_STEP_TYPE {
    BASE_STEP_RUN = 1,
    BASE_STEP_STEP_LONG = 2,
    BASE_STEP_STEP_SHORT = 3,
    Max = 4,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_BASE_STEP_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_BASE_STEP_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::BASE_STEP_RUN, "BASE_STEP_RUN"},
        {T::BASE_STEP_STEP_LONG, "BASE_STEP_STEP_LONG"},
        {T::BASE_STEP_STEP_SHORT, "BASE_STEP_STEP_SHORT"},
        {T::Max, "Max"},
    };
};
