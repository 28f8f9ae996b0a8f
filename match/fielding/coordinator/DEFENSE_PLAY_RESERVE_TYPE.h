/*
 * Tells a reserved throw from a reserved run to base and lists the names; a value-initialized
 * variable is None, so it holds no reservation.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The kind of a reserved net play.
enum class DEFENSE_PLAY_RESERVE_TYPE {
    None = 0,
    Throw = 1,
    Runtobase = 2,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_PLAY_RESERVE_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_PLAY_RESERVE_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Throw, "Throw"},
        {T::Runtobase, "Runtobase"},
    };
};
