/*
 * Defines a restriction to one part of the field, with None at zero, and its name table.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Infield or outfield only.
enum class ONLY_IN_OUT_FIELD {
    None = 0,
    Only_Infield = 1,
    Only_Outfield = 2,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::ONLY_IN_OUT_FIELD> {
    using T = Zelt::Mechanism::ONLY_IN_OUT_FIELD;
    // The views point at string literals, so they stay valid for the whole run.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Only_Infield, "Only_Infield"},
        {T::Only_Outfield, "Only_Outfield"},
    };
};
