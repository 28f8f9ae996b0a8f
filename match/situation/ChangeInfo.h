#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Match {

class Player;

// One substitution of a side: who came in for whom, and whether a player came in or two players
// swapped positions.
struct ChangeInfo {
    enum class ChangeType { None = 0, PlayerChange = 1, PositionChange = 2 };

    Player* inPlayer = nullptr;
    Player* outPlayer = nullptr;
    ChangeType changeType = ChangeType::None;
};

}  // namespace Match

template <>
struct EnumNames<Match::ChangeInfo::ChangeType> {
    using T = Match::ChangeInfo::ChangeType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"}, {T::PlayerChange, "PlayerChange"}, {T::PositionChange, "PositionChange"}};
};
