#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/EnumName.h"

// An enumeration's names and values as plain lists, for the lookup done out of line.
template <NamedEnum E>
struct EnumEntryLists {
    static constexpr std::size_t count = std::size(EnumNames<E>::entries);
    static constexpr std::array<std::string_view, count> names = [] {
        std::array<std::string_view, count> list{};
        for (std::size_t i = 0; i < count; ++i) list[i] = EnumNames<E>::entries[i].second;
        return list;
    }();
    static constexpr std::array<long long, count> values = [] {
        std::array<long long, count> list{};
        for (std::size_t i = 0; i < count; ++i)
            list[i] = static_cast<long long>(EnumNames<E>::entries[i].first);
        return list;
    }();
};

// The index of the entry the text names (as ParseEnum reads it). Out of line, so that the many
// table headers which parse members need no number parsing.
std::optional<std::size_t> FindEnumEntry(std::string_view text, std::span<const std::string_view> names,
                                         std::span<const long long> values);

// A member from its name exactly as declared or from its decimal value; spaces around the text are
// allowed. Nothing when the text names no declared member.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    using Lists = EnumEntryLists<E>;
    if (std::optional<std::size_t> index = FindEnumEntry(text, Lists::names, Lists::values))
        return EnumNames<E>::entries[*index].first;
    return std::nullopt;
}
