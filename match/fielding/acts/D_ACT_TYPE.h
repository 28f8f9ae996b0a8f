/*
 * Gives each kind of timed act a fixed number and pairs it with its spelling, so a template that
 * knows just the enum type can walk the names at compile time.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared without a body: using it for an enum that has no specialization fails to compile.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The kind of a fielder's timed act; as a filter None means every kind.
enum class D_ACT_TYPE {
    None = 0,
    Animation = 1,
    Move = 2,
    Rotation = 3,
    RotationToBall = 4,
    StandTurn = 5,
    WalkAround = 6,
    HeadLook = 7,
    CatchWalk = 8,
    Parameter = 9,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::D_ACT_TYPE> {
    using T = Zelt::Mechanism::D_ACT_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Animation, "Animation"},
        {T::Move, "Move"},
        {T::Rotation, "Rotation"},
        {T::RotationToBall, "RotationToBall"},
        {T::StandTurn, "StandTurn"},
        {T::WalkAround, "WalkAround"},
        {T::HeadLook, "HeadLook"},
        {T::CatchWalk, "CatchWalk"},
        {T::Parameter, "Parameter"},
    };
};
