/*
 * Looks an enum entry up by exact name first, then by decimal value, in two lists that share their
 * indexes.
 */
#include "foundation/ParseEnum.h"

#include "foundation/NumberText.h"

std::optional<std::size_t> FindEnumEntry(std::string_view text, std::span<const std::string_view> names,
                                         std::span<const long long> values) {
    std::string_view trimmed = NumberText::Trim(text);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == trimmed) return i;
    auto number = NumberText::ParseInt(trimmed);
    if (!number) return std::nullopt;
    // The result is an index, not the value: "-1" gives 12 for SceneType.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == *number) return i;
    return std::nullopt;
}
