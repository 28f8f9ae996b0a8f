#pragma once
#include <optional>
#include <string_view>

#include "foundation/EnumName.h"
#include "foundation/NumberText.h"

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
