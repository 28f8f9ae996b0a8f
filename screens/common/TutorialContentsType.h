#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The tutorial's contents in the order they are played; the number is the step table's tID.
enum class TutorialContentsType {
    None = 0,
    InGame = 1,
    LeagueReward = 2,
    Pitcher = 3,
    Levelup = 4,
    ShopBuy = 5,
    Batter = 6,
};

template <>
struct EnumNames<TutorialContentsType> {
    using T = TutorialContentsType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},       {T::InGame, "InGame"},   {T::LeagueReward, "LeagueReward"},
        {T::Pitcher, "Pitcher"}, {T::Levelup, "Levelup"}, {T::ShopBuy, "ShopBuy"},
        {T::Batter, "Batter"},
    };
};
