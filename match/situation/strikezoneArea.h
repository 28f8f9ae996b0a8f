/*
 * Numbers the nine zone cells and four outer corners, and names them.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The cells of the strike zone, and the four corners outside it.
enum class strikezoneArea {
    none = 0,
    // Cells run row by row from 1, so with row and column counted from 0 a cell is 3 * row +
    // column + 1: the middle row's right cell is 3 + 2 + 1 = 6.
    top_left = 1,
    top_center = 2,
    top_right = 3,
    mid_left = 4,
    mid_center = 5,
    mid_right = 6,
    bottom_left = 7,
    bottom_center = 8,
    bottom_right = 9,
    out_top_left = 10,
    out_top_right = 11,
    out_bottom_left = 12,
    out_bottom_right = 13,
    // Counts none as well, so an array of this size can be indexed by each area directly.
    total = 14,
};

template <>
struct EnumNames<strikezoneArea> {
    using T = strikezoneArea;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::none, "none"},
        {T::top_left, "top_left"},
        {T::top_center, "top_center"},
        {T::top_right, "top_right"},
        {T::mid_left, "mid_left"},
        {T::mid_center, "mid_center"},
        {T::mid_right, "mid_right"},
        {T::bottom_left, "bottom_left"},
        {T::bottom_center, "bottom_center"},
        {T::bottom_right, "bottom_right"},
        {T::out_top_left, "out_top_left"},
        {T::out_top_right, "out_top_right"},
        {T::out_bottom_left, "out_bottom_left"},
        {T::out_bottom_right, "out_bottom_right"},
        {T::total, "total"},
    };
};
