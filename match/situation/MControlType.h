/*
 * Tells apart who or what drives a side, live or from a replay, and gives each choice a printable
 * name.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// Who drives a side of the play.
enum class MControlType {
    None = 0,
    Player = 1,
    AI = 2,
    Server = 3,
    Replay_Recording = 4,
    Replay_Playing = 5,
    Max = 6,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::MControlType> {
    using T = Zelt::Mechanism::MControlType;
    // Written by hand beside the enumeration: a value added above has no name until it gets a row
    // here.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Player, "Player"},
        {T::AI, "AI"},
        {T::Server, "Server"},
        {T::Replay_Recording, "Replay_Recording"},
        {T::Replay_Playing, "Replay_Playing"},
        {T::Max, "Max"},
    };
};
