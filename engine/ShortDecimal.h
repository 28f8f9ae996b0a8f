#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A plain decimal of at most MaxDigits digits ("12.5", "-0.25"; no sign but '-', no exponent, no
// blank): its digits and the power of ten are both exact in Real, so one division rounds exactly as
// from_chars would, at a fraction of its cost. Anything else is left to from_chars.
template <typename Real, int MaxDigits>
std::optional<Real> ShortDecimal(std::string_view text);

// The value of a plain decimal whose digits, at most 15 of them, read as the integer `mantissa` with
// `fraction` of them after the point: for a reader that has the digits in hand already.
template <typename Real>
Real ShortDecimalValue(std::uint64_t mantissa, int fraction, bool negative) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const Real value = static_cast<Real>(mantissa) / static_cast<Real>(kPowersOfTen[fraction]);
    return negative ? -value : value;
}

template <typename Real, int MaxDigits>
std::optional<Real> ShortDecimal(std::string_view text) {
    static_assert(MaxDigits <= 15);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const char* at = text.data();
    const char* const end = at + text.size();
    std::uint64_t mantissa = 0;
    // A run of digits into the mantissa; a wrapped mantissa is refused below, by its count.
    const auto digitsFrom = [&mantissa, &at, end] {
        const char* const start = at;
        for (; at != end; ++at) {
            const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
            if (digit > 9) break;
            mantissa = mantissa * 10 + digit;
        }
        return static_cast<int>(at - start);
    };
    const int whole = digitsFrom();
    int fraction = 0;
    if (at != end) {
        if (*at != '.' || whole == 0 || ++at == end) return std::nullopt;
        fraction = digitsFrom();
        if (at != end) return std::nullopt;
    }
    if (whole == 0 || whole + fraction > MaxDigits) return std::nullopt;
    return ShortDecimalValue<Real>(mantissa, fraction, negative);
}

}  // namespace engine
