#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Strict parsing of the decimal numbers written in tables and configuration: the whole text must
// be the number, apart from spaces and tabs around it. Nothing when it is not a number or is out
// of range.
class NumberText {
  public:
    // Drops spaces and tabs at both ends.
    static std::string_view Trim(std::string_view text);
    // A 32-bit signed decimal with an optional sign.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    // A finite 32-bit float with "." as the decimal point; an optional sign and exponent.
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);
};
