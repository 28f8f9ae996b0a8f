/*
 * Numbers the steps of a runner's run and pairs each with its name; total is the count of the
 * steps before it.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// A runner's run steps.
enum class runner_runstep {
    wait = 0,
    cast_run = 1,
    run = 2,
    end = 3,
    total = 4,
};

template <>
struct EnumNames<runner_runstep> {
    using T = runner_runstep;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::wait, "wait"}, {T::cast_run, "cast_run"}, {T::run, "run"}, {T::end, "end"}, {T::total, "total"},
    };
};
