#include "foundation/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// from_chars takes no leading '+'; the table format allows one.
std::string_view DropPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// A short plain decimal ("12.5", "-0.25"): at most seven digits and a power of ten up to 1e7 are
// both exact floats, so one division rounds exactly as from_chars would, at a fraction of its cost.
std::optional<float> ShortDecimal(std::string_view text) {
    constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::int32_t mantissa = 0;
    int digits = 0;
    int fraction = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit <= 9) {
            mantissa = mantissa * 10 + static_cast<std::int32_t>(digit);
            if (++digits > 7) return std::nullopt;
            if (fraction >= 0) ++fraction;
        } else if (text[i] == '.' && fraction < 0 && i > 0 && i + 1 < text.size()) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const float value = static_cast<float>(mantissa) / kPowersOfTen[fraction < 0 ? 0 : fraction];
    return negative ? -value : value;
}

}  // namespace

std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> NumberText::ParseInt(std::string_view text) {
    // Nearly every table cell is a short run of digits: read those here, without trimming or
    // from_chars. Nine characters never overflow.
    if (!text.empty() && text.size() <= 9) {
        const bool negative = text.front() == '-';
        std::int32_t value = 0;
        std::size_t i = negative ? 1 : 0;
        bool digits = i < text.size();
        for (; digits && i < text.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            digits = digit <= 9;
            value = value * 10 + static_cast<std::int32_t>(digit);
        }
        if (digits) return negative ? -value : value;
    }
    text = DropPlus(Trim(text));
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    if (std::optional<float> value = ShortDecimal(text)) return value;
    text = DropPlus(Trim(text));
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}
