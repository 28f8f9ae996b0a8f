/*
 * Stores a colour as four bytes and writes it as hex digits or as a colour tag around a text.
 */
#include "ui/UIColor.h"

#include <fmt/format.h>

#include "model/Utility.h"

namespace {

std::uint8_t Channel(float value) {
    float scaled = value * 255.0f;
    // The negated test also catches NaN, which fails every comparison; together with the upper
    // bound it keeps the cast in range. The cast truncates: 0.5 gives 127.5, stored as 127.
    if (!(scaled > 0.0f)) return 0;
    return scaled >= 255.0f ? 255 : static_cast<std::uint8_t>(scaled);
}

}  // namespace

UIColor::UIColor(float red, float green, float blue, float alpha)
    : r(Channel(red)), g(Channel(green)), b(Channel(blue)), a(Channel(alpha)) {}

// Alpha is left out: (1, 0.5, 0) gives FF7F00 at any opacity.
std::string UIColor::ToString() const { return fmt::format("{0:02X}{1:02X}{2:02X}", r, g, b); }

std::string UIColor::ToString(std::string_view contents) const {
    return fmt::format("[{0}]{1}[-]", ToString(), contents);
}

std::string UIColor::ToString(int stringTID) const { return ToString(Manage::Utility::GetString(stringTID)); }
