/*
 * Numbers the end motions a runner can make at a base and pairs each with its text through
 * EnumNames. The values fall into separate ranges, so a motion's base group can be told from its
 * number alone.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// A runner's end motion at a base; the hundreds give the base group (first; second and third; home).
enum class runner_reach {
    none = 0,
    base1_normal = 1,
    base1_compete_1 = 2,
    base1_compete_2 = 3,
    base1_out = 4,
    base1_over_return_1 = 5,
    base1_over_return_2 = 6,
    base1_break = 7,
    // An upper bound for the group: first-base motions satisfy base1_normal <= v < base1_total,
    // that is 1 to 7.
    base1_total = 8,
    base23_normal = 100,
    base23_break = 101,
    base23_head_first = 102,
    base23_leg = 103,
    base23_over_return = 104,
    // A bound and not a count: 100 to 104 are five motions, yet this is 105.
    base23_total = 105,
    base4_touch = 200,
    base4_leg = 201,
    base4_head_first = 202,
    base4_normal = 203,
    base4_total = 204,
};

template <>
struct EnumNames<runner_reach> {
    using T = runner_reach;
    // The values have gaps, so a row's index is not its value: base23_normal is 100 but stands at
    // index 9. Look entries up by their first member.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::none, "none"},
        {T::base1_normal, "base1_normal"},
        {T::base1_compete_1, "base1_compete_1"},
        {T::base1_compete_2, "base1_compete_2"},
        {T::base1_out, "base1_out"},
        {T::base1_over_return_1, "base1_over_return_1"},
        {T::base1_over_return_2, "base1_over_return_2"},
        {T::base1_break, "base1_break"},
        {T::base1_total, "base1_total"},
        {T::base23_normal, "base23_normal"},
        {T::base23_break, "base23_break"},
        {T::base23_head_first, "base23_head_first"},
        {T::base23_leg, "base23_leg"},
        {T::base23_over_return, "base23_over_return"},
        {T::base23_total, "base23_total"},
        {T::base4_touch, "base4_touch"},
        {T::base4_leg, "base4_leg"},
        {T::base4_head_first, "base4_head_first"},
        {T::base4_normal, "base4_normal"},
        {T::base4_total, "base4_total"},
    };
};
