/*
 * Numbers the play notices and gives each its text through EnumNames, so a type can be looked up
 * by name or printed.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The six net-play play notices.
enum class MECHANISM_PACKET_TYPE {
    // Zero stands for no notice, so a value-initialised type names none of the six.
    None = 0,
    RUNNER_BASE_REACH = 1,
    RUNNER_CHANGE_TO_BASE = 2,
    DEFENDER_RUN_TO_BASE = 3,
    DEFENDER_THROW = 4,
    DEFENDER_TAG = 5,
    DEFENDER_FORMATION_BEHAV = 6,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::MECHANISM_PACKET_TYPE> {
    using T = Zelt::Mechanism::MECHANISM_PACKET_TYPE;
    // Row order follows the values; keep both in step when a notice is added.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::RUNNER_BASE_REACH, "RUNNER_BASE_REACH"},
        {T::RUNNER_CHANGE_TO_BASE, "RUNNER_CHANGE_TO_BASE"},
        {T::DEFENDER_RUN_TO_BASE, "DEFENDER_RUN_TO_BASE"},
        {T::DEFENDER_THROW, "DEFENDER_THROW"},
        {T::DEFENDER_TAG, "DEFENDER_TAG"},
        {T::DEFENDER_FORMATION_BEHAV, "DEFENDER_FORMATION_BEHAV"},
    };
};
