#pragma once
#include "foundation/EnumName.h"

namespace Zelt::Mechanism {

// Where a fielder holds the ball.
enum class BallAttachType {
    None = 0,
    Glove = 1,
    Hand = 2,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::BallAttachType> {
    using T = Zelt::Mechanism::BallAttachType;
    static constexpr EnumName<T> entries[] = {
        {T::None, "None"},
        {T::Glove, "Glove"},
        {T::Hand, "Hand"},
    };
};
