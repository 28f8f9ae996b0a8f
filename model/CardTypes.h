#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The three card layouts: the small and large cards of the card screens and the bar of lists.
enum class CardSize { Small = 0, Large = 1, Bar = 2 };

// How a card takes part in a swap: the card swapped into (Dest), the card swapped out (Src).
enum class ChangeCardType { Dest = 0, Src = 1, None = 2 };

template <>
struct EnumNames<CardSize> {
    static constexpr std::pair<CardSize, std::string_view> entries[] = {
        {CardSize::Small, "Small"}, {CardSize::Large, "Large"}, {CardSize::Bar, "Bar"}};
};

template <>
struct EnumNames<ChangeCardType> {
    static constexpr std::pair<ChangeCardType, std::string_view> entries[] = {
        {ChangeCardType::Dest, "Dest"}, {ChangeCardType::Src, "Src"}, {ChangeCardType::None, "None"}};
};
