/*
 * Defines the ball-holding places and a compile-time table of their names.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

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
    // A new place needs a pair here as well to have a name.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Glove, "Glove"},
        {T::Hand, "Hand"},
    };
};
