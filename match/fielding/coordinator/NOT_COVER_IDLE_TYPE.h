/*
 * Defines the idle choices for a fielder without a base and a constexpr table of their names.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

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
    // Holds values 0 to 4 in order, so index 3 is FollowSlowlyToBall; a new choice needs a pair
    // here too.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::WatchBall, "WatchBall"},
        {T::StartToBall, "StartToBall"},
        {T::FollowSlowlyToBall, "FollowSlowlyToBall"},
        {T::WalkAround, "WalkAround"},
    };
};
