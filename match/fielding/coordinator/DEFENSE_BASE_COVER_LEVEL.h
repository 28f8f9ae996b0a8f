/*
 * Numbers the levels of base cover and lists their names; the values rise from None to On, so a
 * comparison with < follows the urgency.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// How urgently a base must be covered.
enum class DEFENSE_BASE_COVER_LEVEL {
    None = 0,
    Slow = 1,
    Fast = 2,
    On = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_BASE_COVER_LEVEL> {
    using T = Zelt::Mechanism::DEFENSE_BASE_COVER_LEVEL;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Slow, "Slow"},
        {T::Fast, "Fast"},
        {T::On, "On"},
    };
};
