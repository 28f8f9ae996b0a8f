/*
 * Numbers the swing kinds in two blocks, ordinary swings from 0 and bunts from 100, and names
 * them.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The kinds of a swing.
enum class batter_swing {
    none = -1,
    hit_normal = 0,
    hit_power = 1,
    hit_homerun_1 = 2,
    hit_homerun_2 = 3,
    miss = 4,
    miss_out = 5,
    foul = 6,
    free = 7,
    bunt_swing = 100,
    bunt_foul = 101,
    bunt_miss = 102,
    bunt_out = 103,
    // One past the last bunt, not the number of kinds: 8 to 99 are unused, so a loop from none to
    // total meets values without a name.
    total = 104,
};

template <>
struct EnumNames<batter_swing> {
    using T = batter_swing;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::none, "none"},
        {T::hit_normal, "hit_normal"},
        {T::hit_power, "hit_power"},
        {T::hit_homerun_1, "hit_homerun_1"},
        {T::hit_homerun_2, "hit_homerun_2"},
        {T::miss, "miss"},
        {T::miss_out, "miss_out"},
        {T::foul, "foul"},
        {T::free, "free"},
        {T::bunt_swing, "bunt_swing"},
        {T::bunt_foul, "bunt_foul"},
        {T::bunt_miss, "bunt_miss"},
        {T::bunt_out, "bunt_out"},
        {T::total, "total"},
    };
};
