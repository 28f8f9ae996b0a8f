/*
 * Numbers three ways of clearing the box from 1 to 3, between none and an end marker, and tables
 * their names.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// How the batter clears his box.
enum class Batter_ClearBox {
    none = 0,
    Clear_Normal = 1,
    Clear_StopSign = 2,
    Clear_RunSign = 3,
    total = 4,
};

template <>
struct EnumNames<Batter_ClearBox> {
    using T = Batter_ClearBox;
    // A new enumerator needs its own pair here.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::none, "none"},
        {T::Clear_Normal, "Clear_Normal"},
        {T::Clear_StopSign, "Clear_StopSign"},
        {T::Clear_RunSign, "Clear_RunSign"},
        {T::total, "total"},
    };
};
