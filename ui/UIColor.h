#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"

// A colour of four bytes. From floats each channel is the float times 255, truncated and kept
// within 0 to 255.
struct UIColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr UIColor() = default;
    constexpr UIColor(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    UIColor(float red, float green, float blue, float alpha = 1.0f);
    explicit UIColor(const engine::Color& color) : UIColor(color.r, color.g, color.b, color.a) {}

    bool operator==(const UIColor&) const = default;

    // Red, green and blue as six upper-case hexadecimal digits: "FF7F00".
    std::string ToString() const;
    // The contents in the text widgets' colour tag: "[FF7F00]contents[-]".
    std::string ToString(std::string_view contents) const;
};
