#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ShortDecimal.h"

// Strict parsing of the decimal numbers written in tables and configuration: the whole text must
// be the number, apart from spaces and tabs around it. Nothing when it is not a number or is out
// of range.
class NumberText {
  public:
    // Drops spaces and tabs at both ends.
    static std::string_view Trim(std::string_view text);
    // A 32-bit signed decimal with an optional sign.
    static std::optional<std::int32_t> ParseInt(std::string_view text) {
        // Inline: nearly every table cell is a short run of digits, read here without trimming or
        // from_chars. Nine characters never overflow.
        if (text.empty() || text.size() > 9) return ParseIntFully(text);
        const bool negative = text.front() == '-';
        std::size_t i = negative ? 1 : 0;
        if (i == text.size()) return ParseIntFully(text);
        std::int32_t value = 0;
        for (; i < text.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (digit > 9) return ParseIntFully(text);
            value = value * 10 + static_cast<std::int32_t>(digit);
        }
        return negative ? -value : value;
    }
    // A finite 32-bit float with "." as the decimal point; an optional sign and exponent.
    static std::optional<float> ParseFloat(std::string_view text) {
        // Inline: most cells are short plain decimals.
        if (std::optional<float> value = engine::ShortDecimal<float, 7>(text)) return value;
        return ParseFloatFully(text);
    }
    // "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);

  private:
    // Blanks around, a leading '+', long digit runs, exponents: what the inline paths leave.
    static std::optional<std::int32_t> ParseIntFully(std::string_view text);
    static std::optional<float> ParseFloatFully(std::string_view text);
};
