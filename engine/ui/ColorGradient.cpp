/*
 * Evaluates colour and alpha as two independent tracks through one sampling template, so their
 * keys may differ in number and time.
 */
#include "engine/ui/ColorGradient.h"

#include <algorithm>

namespace engine {
namespace {

template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty()) return none;
    // Keys may be stored in any order, so a copy is sorted. The stable sort keeps keys of equal
    // time in stored order, which gives a hard step: of two keys at 0.5, the first is returned at
    // 0.5 and the second starts the blend just after it.
    std::vector<Key> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    if (t <= sorted.front().time) return get(sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (t <= sorted[i].time) {
            float span = sorted[i].time - sorted[i - 1].time;
            float f = span > 0.0f ? (t - sorted[i - 1].time) / span : 1.0f;
            return get(sorted[i - 1]) + (get(sorted[i]) - get(sorted[i - 1])) * f;
        }
    }
    return get(sorted.back());
}

}  // namespace

Color ColorGradient::Evaluate(float time) const {
    Color c = Sample(colorKeys, time, Color::white(), [](const ColorKey& k) { return k.color; });
    // Replaces the alpha interpolated from the colour keys, which therefore has no effect on the
    // result.
    c.a = Sample(alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

ColorGradient ColorGradient::TwoColors(Color from, Color to) {
    ColorGradient g;
    g.colorKeys = {{from.WithAlpha(1), 0.0f}, {to.WithAlpha(1), 1.0f}};
    g.alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    return g;
}

}  // namespace engine
