#pragma once
#include "foundation/EnumName.h"

// Blend-tree parameters of the runner motions, by name (all floats).
enum class runner_blend {
    fAccelBlend = 0,
    fDirectionBlend = 1,
    fHitBlendX = 2,
    fHitBlendY = 3,
    total = 4,
};

template <>
struct EnumNames<runner_blend> {
    using T = runner_blend;
    static constexpr EnumName<T> entries[] = {
        {T::fAccelBlend, "fAccelBlend"},
        {T::fDirectionBlend, "fDirectionBlend"},
        {T::fHitBlendX, "fHitBlendX"},
        {T::fHitBlendY, "fHitBlendY"},
        {T::total, "total"},
    };
};
