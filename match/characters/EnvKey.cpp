/*
 * Packs grid points into integer keys, builds the masks that blank unused dimensions, and prints
 * keys for the log.
 */
#include "match/characters/EnvKey.h"

#include <fmt/format.h>

namespace Zelt::Models {

// Oversized arguments wrap within their field: (1, 2, 3, 5) gives 0x01020305, and a time of 64
// becomes 0.
int32_t Graphics::EnvKey::MakeKey(int quality, int weather, int period, int time) {
    return ((quality & 0xF) << 24) | ((weather & 0xF) << 16) | ((period & 0xF) << 8) | (time & 0x3F);
}

// Sizes (3, 0, 2, 5) give 0x0F000F3F, so weather drops out of a lookup.
int32_t Graphics::EnvKey::MaskKey(int quality, int weather, int period, int time) {
    return (quality ? 0xF << 24 : 0) | (weather ? 0xF << 16 : 0) | (period ? 0xF << 8 : 0) |
           (time ? 0x3F : 0);
}

std::string Graphics::EnvKey::keyString() const { return fmt::format("{0:08X}", static_cast<uint32_t>(key)); }

std::string Graphics::EnvKey::keyStringEx() const {
    return fmt::format("{0:02}/{1:02}/{2:02}/{3:03}", quality(), weather(), period(), time());
}

}  // namespace Zelt::Models
