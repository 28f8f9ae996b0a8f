/*
 * Lists the runner's blend parameters and pairs each with its text name.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Blend-tree parameters of the runner motions, by name (all floats).
enum class runner_blend {
    fAccelBlend = 0,
    fDirectionBlend = 1,
    fHitBlendX = 2,
    fHitBlendY = 3,
    // Counts the four parameters before it and is not one itself, though the name table below
    // includes it.
    total = 4,
};

template <>
struct EnumNames<runner_blend> {
    using T = runner_blend;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::fAccelBlend, "fAccelBlend"},
        {T::fDirectionBlend, "fDirectionBlend"},
        {T::fHitBlendX, "fHitBlendX"},
        {T::fHitBlendY, "fHitBlendY"},
        {T::total, "total"},
    };
};
