#pragma once
#include <fmt/format.h>

#include "foundation/EnumName.h"

// A named enumeration as text: a member formats as its name ("{0}" in a log line), or as its
// decimal value when it holds no declared member. The tables themselves are declared with
// foundation/EnumName.h.

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(E value, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(EnumToString(value), ctx);
    }
};
