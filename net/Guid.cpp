/*
 * Converts a GUID between its text and its wire bytes through one order table, which Parse applies
 * when reading and ToString when writing, so each undoes the other.
 */
#include "net/Guid.h"

#include <fmt/format.h>

namespace {

// -1 marks a character that is no hex digit, on which Parse gives up.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Text order of the sixteen bytes as they go on the wire.
constexpr int kWireOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    std::array<std::uint8_t, 16> inTextOrder{};
    std::size_t at = 0;
    for (std::uint8_t& byte : inTextOrder) {
        if (text[at] == '-') ++at;
        int high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
        byte = static_cast<std::uint8_t>(high * 16 + low);
        at += 2;
    }
    Guid guid;
    // Text starting 00112233 is stored as 33 22 11 00, since bytes[0] takes text byte 3.
    for (int i = 0; i < 16; ++i)
        guid.bytes[static_cast<std::size_t>(i)] = inTextOrder[static_cast<std::size_t>(kWireOrder[i])];
    return guid;
}

// Writes lower case, whatever case was parsed.
std::string Guid::ToString() const {
    std::array<std::uint8_t, 16> t{};
    for (int i = 0; i < 16; ++i)
        t[static_cast<std::size_t>(kWireOrder[i])] = bytes[static_cast<std::size_t>(i)];
    return fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:"
        "02x}",
        t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15]);
}
