/*
 * Defines the kinds of play report and a table from each value to its name.
 */
#pragma once
#include <string_view>
#include <utility>

// Only declared here, so using EnumNames with an enum that has no specialisation does not compile.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// A judgement of the play, reported to the match layer.
enum class AI_REPORT {
    eAR_NONE = 0,
    eAR_FLY_CATCH = 1,
    eAR_DEFENDER_BASE_CATCH = 2,
    eAR_ATTACKER_BASE_REACH = 3,
    eAR_DEFENDER_BASE_REACH = 4,
    eAR_DEFENDER_BASE_TAG = 5,
    eAR_ERRORBALL_CATCH = 6,
};

}  // namespace Zelt::Mechanism

// Specialised after the namespace closes, because the primary template lives in the global
// namespace.
template <>
struct EnumNames<Zelt::Mechanism::AI_REPORT> {
    using T = Zelt::Mechanism::AI_REPORT;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::eAR_NONE, "eAR_NONE"},
        {T::eAR_FLY_CATCH, "eAR_FLY_CATCH"},
        {T::eAR_DEFENDER_BASE_CATCH, "eAR_DEFENDER_BASE_CATCH"},
        {T::eAR_ATTACKER_BASE_REACH, "eAR_ATTACKER_BASE_REACH"},
        {T::eAR_DEFENDER_BASE_REACH, "eAR_DEFENDER_BASE_REACH"},
        {T::eAR_DEFENDER_BASE_TAG, "eAR_DEFENDER_BASE_TAG"},
        {T::eAR_ERRORBALL_CATCH, "eAR_ERRORBALL_CATCH"},
    };
};
