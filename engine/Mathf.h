/*
 * Stateless arithmetic on floats: clamping, blending, stepping, comparing, rounding and angle
 * wrapping. The functions build on one another: the blends limit their fraction through Clamp01,
 * and DeltaAngle gets its wrap-around from Repeat.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Single-precision helpers with the semantics the game's tuned numbers assume.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, a subnormal: useful as a floor for a tolerance, not as a
    // tolerance for ordinary values.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = INFINITY;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Works for descending ranges too: a 10, b 0, v 7.5 gives -2.5 / -10 = 0.25. Equal ends give 0
    // instead of a division by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Returns the target itself once within reach, so repeated steps end exactly on it and never
    // swing around it.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value; the Epsilon term keeps it above zero, without
        // which 0 and 0 would fail the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Rounds half to even, as the engine's rounding does.
    static float Round(float v) { return std::nearbyint(v); }
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where RoundAwayFromZero gives 3
    // and 4.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Rounds half away from zero, as the game's own stat and overall rules do.
    static int RoundAwayFromZero(double v) { return static_cast<int>(std::round(v)); }
    static float Repeat(float t, float length) {
        // Floor, unlike a truncating remainder, brings negatives into range: -30 with length 360
        // becomes 330. The clamp absorbs rounding error at the ends.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float DeltaAngle(float current, float target) {
        // The shorter signed turn: 350 to 10 gives 20, 10 to 350 gives 340 and so -20. Exactly
        // half a turn stays +180.
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

}  // namespace engine
