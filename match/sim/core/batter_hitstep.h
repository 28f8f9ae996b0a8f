/*
 * Numbers the batter's swing steps and gives their names as text for lookups through EnumNames.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The batter's swing steps.
enum class batter_hitstep {
    wait = 0,
    ready = 1,
    hit = 2,
    swing = 3,
    cancel = 4,
    // Equals the number of steps before it, so it must stay last.
    total = 5,
};

template <>
struct EnumNames<batter_hitstep> {
    using T = batter_hitstep;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::wait, "wait"},   {T::ready, "ready"},   {T::hit, "hit"},
        {T::swing, "swing"}, {T::cancel, "cancel"}, {T::total, "total"},
    };
};
