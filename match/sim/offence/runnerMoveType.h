#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The kind of mover that carries a runner along a leg.
enum class runnerMoveType {
    None = 0,
    Linear = 1,
    Curve = 2,
    Accel = 3,
    total = 4,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::runnerMoveType> {
    using T = Zelt::Mechanism::runnerMoveType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},   {T::Linear, "Linear"}, {T::Curve, "Curve"},
        {T::Accel, "Accel"}, {T::total, "total"},
    };
};
