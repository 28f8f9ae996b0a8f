/*
 * Numbers the stretches of a bounce on which a ball can be caught and maps each value to its own
 * identifier as text.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The catchable stretch of a bouncing ball.
enum class BOUNDBALL_LINE_TYPE {
    BOUNDBALL_LINE_TYPE_NONE = 0,
    BOUNDBALL_LINE_TYPE_FULL = 1,
    BOUNDBALL_LINE_TYPE_UP = 2,
    BOUNDBALL_LINE_TYPE_DOWN = 3,
};

}  // namespace Zelt::Mechanism

// The table is kept by hand; a new enumerator compiles without an entry here and then simply has
// no name.
template <>
struct EnumNames<Zelt::Mechanism::BOUNDBALL_LINE_TYPE> {
    using T = Zelt::Mechanism::BOUNDBALL_LINE_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::BOUNDBALL_LINE_TYPE_NONE, "BOUNDBALL_LINE_TYPE_NONE"},
        {T::BOUNDBALL_LINE_TYPE_FULL, "BOUNDBALL_LINE_TYPE_FULL"},
        {T::BOUNDBALL_LINE_TYPE_UP, "BOUNDBALL_LINE_TYPE_UP"},
        {T::BOUNDBALL_LINE_TYPE_DOWN, "BOUNDBALL_LINE_TYPE_DOWN"},
    };
};
