/*
 * Names a runner's one-off animation events and pairs every value, total included, with its text,
 * so code that has only the enum type can reach the names through EnumNames.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// A runner's one-off animation event.
enum class runner_event {
    none = 0,
    turn = 1,
    hold = 2,
    tag_up = 3,
    lead_return = 4,
    ball_dead = 5,
    half_way = 6,
    lead_dig = 7,
    total = 8,
};

template <>
struct EnumNames<runner_event> {
    using T = runner_event;
    // The compiler does not report a missing pair, so a new event needs its row added here by
    // hand.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::none, "none"},
        {T::turn, "turn"},
        {T::hold, "hold"},
        {T::tag_up, "tag_up"},
        {T::lead_return, "lead_return"},
        {T::ball_dead, "ball_dead"},
        {T::half_way, "half_way"},
        {T::lead_dig, "lead_dig"},
        {T::total, "total"},
    };
};
