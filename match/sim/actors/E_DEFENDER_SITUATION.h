#pragma once
#include "foundation/EnumName.h"

// The fielders' situation motions (their SituationType).
enum class E_DEFENDER_SITUATION {
    Clap = 1,
    ChangeInning = 2,
};

template <>
struct EnumNames<E_DEFENDER_SITUATION> {
    using T = E_DEFENDER_SITUATION;
    static constexpr EnumName<T> entries[] = {
        {T::Clap, "Clap"},
        {T::ChangeInning, "ChangeInning"},
    };
};
