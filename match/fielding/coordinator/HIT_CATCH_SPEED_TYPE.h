#pragma once
#include "foundation/EnumName.h"

namespace Zelt::Mechanism {

// The speed zone of a fielder's run to a catch.
enum class HIT_CATCH_SPEED_TYPE {
    SafeSpeed = 0,
    ToughSpeed = 1,
    DynamicSpeed = 2,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::HIT_CATCH_SPEED_TYPE> {
    using T = Zelt::Mechanism::HIT_CATCH_SPEED_TYPE;
    static constexpr EnumName<T> entries[] = {
        {T::SafeSpeed, "SafeSpeed"},
        {T::ToughSpeed, "ToughSpeed"},
        {T::DynamicSpeed, "DynamicSpeed"},
    };
};
