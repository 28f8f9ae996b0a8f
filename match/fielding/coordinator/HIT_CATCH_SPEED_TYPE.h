#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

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
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::SafeSpeed, "SafeSpeed"},
        {T::ToughSpeed, "ToughSpeed"},
        {T::DynamicSpeed, "DynamicSpeed"},
    };
};
