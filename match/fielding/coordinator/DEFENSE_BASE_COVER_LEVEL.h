#pragma once
#include "foundation/EnumName.h"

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
    static constexpr EnumName<T> entries[] = {
        {T::None, "None"},
        {T::Slow, "Slow"},
        {T::Fast, "Fast"},
        {T::On, "On"},
    };
};
