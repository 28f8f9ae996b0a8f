#pragma once
#include <cstring>
#include <type_traits>

namespace engine {

// Whether two values hold the same bytes: floats equal as stored (-0 apart from 0, a NaN equal to
// itself), as a check that a kept result still stands must compare its inputs.
template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "compared as bytes");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
