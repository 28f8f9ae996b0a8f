#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/NumberText.h"

// The name table of an enumeration, kept beside the enumeration and used both to parse table
// cells and configuration values and to log members by name:
//
//     enum class EmblemType { None = 0, Back = 1, Center = 2, Deco = 3 };
//     template <>
//     struct EnumNames<EmblemType> {
//         static constexpr EnumName<EmblemType> entries[] = {
//             {EmblemType::None, "None"}, {EmblemType::Back, "Back"},
//             {EmblemType::Center, "Center"}, {EmblemType::Deco, "Deco"}};
//     };
//
// An enumeration's header needs only this; code that formats a member ("{0}" in a log line)
// includes foundation/EnumNames.h.
template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

// The declared name of the member, or empty when the value is no declared member.
template <NamedEnum E>
constexpr std::string_view EnumToName(E value) {
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.value == value) return entry.name;
    return {};
}

// The member's name fixed as the program is built, for paths that name members by name often.
template <auto Value>
requires NamedEnum<decltype(Value)>
inline constexpr std::string_view kEnumName = EnumToName(Value);

// The member's name, or its decimal value when it is no declared member.
template <NamedEnum E>
std::string EnumToString(E value) {
    std::string_view name = EnumToName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

// A member from its name exactly as declared or from its decimal value; spaces around the text are
// allowed. Nothing when the text names no declared member.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    std::string_view trimmed = NumberText::Trim(text);
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.name == trimmed) return entry.value;
    auto number = NumberText::ParseInt(trimmed);
    if (!number) return std::nullopt;
    for (const auto& entry : EnumNames<E>::entries)
        if (static_cast<long long>(entry.value) == *number) return entry.value;
    return std::nullopt;
}
