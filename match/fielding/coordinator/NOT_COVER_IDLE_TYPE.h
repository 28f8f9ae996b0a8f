#pragma once
#include "foundation/EnumName.h"

namespace Zelt::Mechanism {

// What a fielder with no base to cover does.
enum class NOT_COVER_IDLE_TYPE {
    None = 0,
    WatchBall = 1,
    StartToBall = 2,
    FollowSlowlyToBall = 3,
    WalkAround = 4,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::NOT_COVER_IDLE_TYPE> {
    using T = Zelt::Mechanism::NOT_COVER_IDLE_TYPE;
    static constexpr EnumName<T> entries[] = {
        {T::None, "None"},
        {T::WatchBall, "WatchBall"},
        {T::StartToBall, "StartToBall"},
        {T::FollowSlowlyToBall, "FollowSlowlyToBall"},
        {T::WalkAround, "WalkAround"},
    };
};
