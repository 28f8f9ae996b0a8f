/*
 * Fixes the numbers of the part slots and lobby screens and pairs each enumerator with its
 * spelling. Tables compare these numbers as plain ints: costume part rows hold a slot number, and
 * PlayerContentsPartsActiveTBL casts a ContentsType to int to find a screen. Renumbering a member
 * therefore breaks its match with the rows.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The part slots of a character model.
enum class PartsTypes {
    None = 0,
    Hand = 101,
    Bat = 201,
    Glove_Infielder = 301,
    Glove_Outfielder = 302,
    Glove_Catcher = 303,
    Glove_1stBase = 304,
    Glove_Pitcher = 401,
    // One above the highest slot, not a count: the numbers have gaps, so 102, for example, names
    // no slot.
    Max = 402,
};

// The lobby screens that show a character.
enum class ContentsType { None = 0, Lobby = 101, LevelUp = 201, CardPack = 301, Max = 302 };

template <>
struct EnumNames<PartsTypes> {
    static constexpr std::pair<PartsTypes, std::string_view> entries[] = {
        {PartsTypes::None, "None"},
        {PartsTypes::Hand, "Hand"},
        {PartsTypes::Bat, "Bat"},
        {PartsTypes::Glove_Infielder, "Glove_Infielder"},
        {PartsTypes::Glove_Outfielder, "Glove_Outfielder"},
        {PartsTypes::Glove_Catcher, "Glove_Catcher"},
        {PartsTypes::Glove_1stBase, "Glove_1stBase"},
        {PartsTypes::Glove_Pitcher, "Glove_Pitcher"},
        {PartsTypes::Max, "Max"},
    };
};

template <>
struct EnumNames<ContentsType> {
    static constexpr std::pair<ContentsType, std::string_view> entries[] = {
        {ContentsType::None, "None"},
        {ContentsType::Lobby, "Lobby"},
        {ContentsType::LevelUp, "LevelUp"},
        {ContentsType::CardPack, "CardPack"},
        {ContentsType::Max, "Max"}};
};
