#pragma once
#include "foundation/EnumName.h"

namespace Match {

// How a swing meets the pitch: missed, in play, foul, or fouled off (cut).
enum class HitType { None = 0, Hit = 1, Foul = 2, Cut = 3 };

}  // namespace Match

template <>
struct EnumNames<Match::HitType> {
    using T = Match::HitType;
    static constexpr EnumName<T> entries[] = {
        {T::None, "None"}, {T::Hit, "Hit"}, {T::Foul, "Foul"}, {T::Cut, "Cut"}};
};
