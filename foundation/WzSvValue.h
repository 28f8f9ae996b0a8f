#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/WzSvSet.h"

namespace Zelt {

// The class name a holder uses in its refusal messages, as a template argument.
template <std::size_t N>
struct WzSvName {
    constexpr WzSvName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

// A number read and written through get, set, add and subtract. A set-only holder (isSp) refuses
// add and sub with a logged error "<Name> : add isn't possible" (or "sub") and keeps its value;
// set always works. Integer holders wrap around at their limits like plain integer arithmetic.
// The value is stored plainly.
template <typename T, WzSvName Name>
class WzSvValue {
  public:
    explicit WzSvValue(bool bIsSp) : isSp_(bIsSp) {}

    T get() const { return oVar; }
    bool set(T value) {
        oVar = value;
        return true;
    }
    bool add(T value) {
        if (isSp_) return Refuse("add");
        oVar = Wrapped(oVar, value, true);
        return true;
    }
    bool sub(T value) {
        if (isSp_) return Refuse("sub");
        oVar = Wrapped(oVar, value, false);
        return true;
    }

    // True when add and sub are refused; fixed at construction.
    bool isSp() const { return isSp_; }

    T oVar{};

  private:
    static bool Refuse(std::string_view op) {
        std::string message(Name.view());
        message.append(" : ").append(op).append(" isn't possible");
        return WzSvSet::LogBreak(message);
    }
    // Integer arithmetic in the unsigned type, so that overflow wraps instead of being undefined.
    static T Wrapped(T a, T b, bool plus) {
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            U ua = static_cast<U>(a), ub = static_cast<U>(b);
            return static_cast<T>(static_cast<U>(plus ? ua + ub : ua - ub));
        } else {
            return plus ? a + b : a - b;
        }
    }

    bool isSp_;
};

// The byte holder's messages spell its name "WZSvByte".
using WzSvByte = WzSvValue<std::uint8_t, "WZSvByte">;
using WzSvShort = WzSvValue<std::int16_t, "WzSvShort">;
using WzSvInt = WzSvValue<std::int32_t, "WzSvInt">;
using WzSvLong = WzSvValue<std::int64_t, "WzSvLong">;
using WzSvFloat = WzSvValue<float, "WzSvFloat">;
using WzSvDouble = WzSvValue<double, "WzSvDouble">;

}  // namespace Zelt
