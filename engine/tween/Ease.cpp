/*
 * Maps a tween's linear progress to eased progress, one closed formula per curve. Evaluate is
 * stateless and does not clamp its input, so callers pass 0 to 1. The two-part curves split at the
 * halfway point, and both halves meet there at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

// Four parabolas, each touching 1 at its joins. Since n is d squared, the first arc reaches 1 at t
// = 1/d; there the second gives 0.25 + 0.75 = 1, so changing one constant opens a gap.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float lift) { return n * u * u + lift; };
    if (t < 1.0f / d) return arc(t, 0.0f);
    if (t < 2.0f / d) return arc(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
    return arc(t - 2.625f / d, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * pi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(pi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        // The power alone gives about 0.001 at t = 0, so the exponential curves return their exact
        // ends explicitly.
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about -0.088. Code applying the result must accept
            // values outside 0 to 1.
            return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = kOvershoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached only by a value that is no enumerator; it then acts as Linear.
    return t;
}

}  // namespace engine
