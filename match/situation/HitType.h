#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Match {

// How a swing meets the pitch: missed, in play, foul, or fouled off (cut).
enum class HitType { None = 0, Hit = 1, Foul = 2, Cut = 3 };

}  // namespace Match

template <>
struct EnumNames<Match::HitType> {
    using T = Match::HitType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"}, {T::Hit, "Hit"}, {T::Foul, "Foul"}, {T::Cut, "Cut"}};
};
