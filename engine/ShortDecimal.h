#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A plain decimal of at most MaxDigits digits ("12.5", "-0.25"; no sign but '-', no exponent, no
// blank): its digits and the power of ten are both exact in Real, so one division rounds exactly as
// from_chars would, at a fraction of its cost. Anything else is left to from_chars.
template <typename Real, int MaxDigits>
std::optional<Real> ShortDecimal(std::string_view text) {
    static_assert(MaxDigits <= 15);
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
            if (++digits > MaxDigits) return std::nullopt;
            if (fraction >= 0) ++fraction;
        } else if (text[i] == '.' && fraction < 0 && i > 0 && i + 1 < text.size()) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const Real value =
        static_cast<Real>(mantissa) / static_cast<Real>(kPowersOfTen[fraction < 0 ? 0 : fraction]);
    return negative ? -value : value;
}

}  // namespace engine
