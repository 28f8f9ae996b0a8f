/*
 * Numbers the kinds of lead return and pairs each with its text through an EnumNames
 * specialization.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The kind of a runner's lead return.
enum class runner_lead_return {
    None = 0,
    normal = 1,
    add_normal = 2,
    fake = 3,
    stand = 4,
    sliding = 5,
    // One past the last kind: 0 to 5 make six values, None among them, so a kind inserted above
    // must move this too.
    total = 6,
};

template <>
struct EnumNames<runner_lead_return> {
    using T = runner_lead_return;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},   {T::normal, "normal"},   {T::add_normal, "add_normal"}, {T::fake, "fake"},
        {T::stand, "stand"}, {T::sliding, "sliding"}, {T::total, "total"},
    };
};
