#pragma once
#include "foundation/EnumName.h"

// The batter's swing steps.
enum class batter_hitstep {
    wait = 0,
    ready = 1,
    hit = 2,
    swing = 3,
    cancel = 4,
    total = 5,
};

template <>
struct EnumNames<batter_hitstep> {
    using T = batter_hitstep;
    static constexpr EnumName<T> entries[] = {
        {T::wait, "wait"},   {T::ready, "ready"},   {T::hit, "hit"},
        {T::swing, "swing"}, {T::cancel, "cancel"}, {T::total, "total"},
    };
};
