#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Kind of a lobby notice. Kinds below Max are kind-wide flags; kinds above Max carry a value (a
// player id, an emblem id) that tells the notices of the kind apart. Max on a badge means no kind.
enum class GameNotiType {
    Quest_New = 0,
    Quset_Complete = 1,
    Season_End = 2,
    Shop_End = 3,
    Lineup_New = 4,
    Account_New = 5,
    Max = 6,
    PlayerNew = 7,
    EmblemIcon = 8,
};

template <>
struct EnumNames<GameNotiType> {
    static constexpr std::pair<GameNotiType, std::string_view> entries[] = {
        {GameNotiType::Quest_New, "Quest_New"},
        {GameNotiType::Quset_Complete, "Quset_Complete"},
        {GameNotiType::Season_End, "Season_End"},
        {GameNotiType::Shop_End, "Shop_End"},
        {GameNotiType::Lineup_New, "Lineup_New"},
        {GameNotiType::Account_New, "Account_New"},
        {GameNotiType::Max, "Max"},
        {GameNotiType::PlayerNew, "PlayerNew"},
        {GameNotiType::EmblemIcon, "EmblemIcon"}};
};

// True for the kinds whose list holds one flag for the whole kind.
constexpr bool IsKindWide(GameNotiType type) { return type < GameNotiType::Max; }
