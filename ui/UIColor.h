#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"

// A colour of four bytes, opaque black unless given. From floats each channel is the float times
// 255, truncated; every channel is kept within 0 to 255 (300 gives 255).
struct UIColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr UIColor() = default;
    constexpr UIColor(int r_, int g_, int b_, int a_ = 255) { Set(r_, g_, b_, a_); }
    UIColor(float red, float green, float blue, float alpha = 1.0f);
    explicit UIColor(const engine::Color& color) : UIColor(color.r, color.g, color.b, color.a) {}

    bool operator==(const UIColor&) const = default;

    constexpr void Set(int r_, int g_, int b_, int a_) {
        r = Cap(r_);
        g = Cap(g_);
        b = Cap(b_);
        a = Cap(a_);
    }
    // Each byte over 255.
    engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Red, green and blue as six upper-case hexadecimal digits: "FF7F00".
    std::string ToString() const;
    // The contents in the text widgets' colour tag: "[FF7F00]contents[-]".
    std::string ToString(std::string_view contents) const;
    // The tagged form of the string-table text.
    std::string ToString(int stringTID) const;

  private:
    static constexpr std::uint8_t Cap(int v) {
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
};
