#pragma once
#include <fmt/format.h>

#include <string>

#include "foundation/EnumName.h"

// A named enumeration as text: a member formats as its name ("{0}" in a log line), or as its
// decimal value when it holds no declared member. The tables themselves are declared with
// foundation/EnumName.h.

// The member's name, or its decimal value when it is no declared member.
template <NamedEnum E>
std::string EnumToString(E value) {
    std::string_view name = EnumToName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(E value, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(EnumToString(value), ctx);
    }
};
