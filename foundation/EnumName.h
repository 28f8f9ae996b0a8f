#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The name table of an enumeration, kept beside the enumeration and used both to parse table
// cells and configuration values and to log members by name:
//
//     #include <string_view>
//     #include <utility>
//
//     enum class EmblemType { None = 0, Back = 1, Center = 2, Deco = 3 };
//
//     template <typename E>
//     struct EnumNames;
//     template <>
//     struct EnumNames<EmblemType> {
//         static constexpr std::pair<EmblemType, std::string_view> entries[] = {
//             {EmblemType::None, "None"}, {EmblemType::Back, "Back"},
//             {EmblemType::Center, "Center"}, {EmblemType::Deco, "Deco"}};
//     };
//
// An enumeration's header declares the template itself and includes none of ours, so that nearly
// every compile does not read this one. Code that names members by name includes this header, code
// that formats a member ("{0}" in a log line) foundation/EnumNames.h, code that parses one
// foundation/ParseEnum.h.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

// The declared name of the member, or empty when the value is no declared member.
template <NamedEnum E>
constexpr std::string_view EnumToName(E value) {
    for (const auto& [member, name] : EnumNames<E>::entries)
        if (member == value) return name;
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
