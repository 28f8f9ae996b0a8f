/*
 * Supplies colour arithmetic that treats alpha like the other channels and does not clamp its
 * results, so sums and differences can leave the nominal range.
 */
#pragma once
#include "engine/Mathf.h"

namespace engine {

// A colour of four floats, nominally 0 to 1 (red, green, blue, alpha).
struct Color {
    // A default colour is opaque black, not the transparent clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Compares the floats exactly, so a computed colour may differ from a constant by a rounding
    // step.
    bool operator==(const Color&) const = default;
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Limits t, not the colours: from 0.2 to 0.6, a t of 1.5 gives 0.6 here and 0.8 from
    // LerpUnclamped.
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
};

}  // namespace engine
