#pragma once
#include <vector>

#include "engine/Color.h"

namespace engine {

// A colour over time 0..1 from colour keys and alpha keys, each interpolated linearly between
// its neighbours and held before the first and after the last key. Without keys it is white.
struct ColorGradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;
    // Two colour keys at 0 and 1, alpha opaque throughout.
    static ColorGradient TwoColors(Color from, Color to);
};

}  // namespace engine
