#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A GUID in the byte form the wire carries: the first group as a little-endian 32-bit number,
// the second and third as little-endian 16-bit numbers, the last eight bytes in text order.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", either case; nothing when the text is no GUID.
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Guid&) const = default;
};
