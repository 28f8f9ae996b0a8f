/*
 * Numbers two motions from 1 upwards, so 0 names neither, and pairs each value with its text for
 * lookups between them.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The fielders' situation motions (their SituationType).
enum class E_DEFENDER_SITUATION {
    Clap = 1,
    ChangeInning = 2,
};

template <>
struct EnumNames<E_DEFENDER_SITUATION> {
    using T = E_DEFENDER_SITUATION;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Clap, "Clap"},
        {T::ChangeInning, "ChangeInning"},
    };
};
