#pragma once
#include <string>
#include <string_view>
#include <type_traits>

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
// includes foundation/EnumNames.h, code that parses one foundation/ParseEnum.h.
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
