/*
 * Turns a point on a graphic into a gradient colour in two steps: PositionIn places the point
 * along the gradient's direction, and Apply samples the gradient there and blends it with the
 * graphic's colour.
 */
#include "engine/ui/GradientEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"

namespace engine {

Color GradientEffect::color1() const {
    // White without keys, which changes nothing when multiplied.
    return gradient.colorKeys.empty() ? Color::white() : gradient.colorKeys.front().color;
}
Color GradientEffect::color2() const {
    return gradient.colorKeys.empty() ? Color::white() : gradient.colorKeys.back().color;
}

Color GradientEffect::Apply(Color graphicColor, float position) const {
    // A positive offset moves the gradient towards its end: position 0.5 with offset 0.2 samples
    // at 0.3. Past either end the end colour carries on.
    Color g = gradient.Evaluate(Mathf::Clamp01(position - offset));
    switch (blendMode) {
        case BlendMode::Override:
            return g;
        case BlendMode::Add:
            // Alpha is multiplied even here, so a transparent graphic stays transparent; the
            // colour sums are not clamped here.
            return {graphicColor.r + g.r, graphicColor.g + g.g, graphicColor.b + g.b, graphicColor.a * g.a};
        case BlendMode::Multiply:
            return graphicColor * g;
    }
    return graphicColor;
}

float GradientEffect::PositionIn(const Rect& bounds, Vector2 point) const {
    // Dividing by at least 1 keeps an empty rectangle from dividing by zero. Points outside the
    // bounds give values outside 0..1, which Apply clamps.
    float u = (point.x - bounds.xMin()) / std::max(bounds.width, 1.0f);
    float down = (bounds.yMax() - point.y) / std::max(bounds.height, 1.0f);
    switch (direction) {
        case Direction::Horizontal:
            return u;
        case Direction::Vertical:
            return down;
        case Direction::Diagonal:
            return (u + down) * 0.5f;
        case Direction::Angle: {
            // Projected on the direction, scaled so the rectangle's corners span 0..1.
            float rad = angle * Mathf::Deg2Rad;
            float dx = std::cos(rad), dy = std::sin(rad);
            // Measured from the centre with y up. At 90 degrees a point on the top edge has along
            // 0.5 and reach 0.5, giving 1, and the bottom edge gives 0.
            float along = (u - 0.5f) * dx + (0.5f - down) * dy;
            float reach = (std::fabs(dx) + std::fabs(dy)) * 0.5f;
            return reach > 0.0f ? along / (2.0f * reach) + 0.5f : 0.5f;
        }
    }
    return u;
}

void GradientEffect::Fields(FieldVisitor& v) {
    v.List("colorKeys", gradient.colorKeys, [](FieldVisitor& item, ColorGradient::ColorKey& key) {
        item.Field("color", key.color);
        item.Field("time", key.time);
    });
    v.List("alphaKeys", gradient.alphaKeys, [](FieldVisitor& item, ColorGradient::AlphaKey& key) {
        item.Field("alpha", key.alpha);
        item.Field("time", key.time);
    });
    // Names are looked up by enum value, so the name lists must keep the order of the enums.
    v.Enum("direction", direction, DirectionNames);
    v.Enum("blendMode", blendMode, BlendModeNames);
    v.Field("offset", offset);
    v.Field("angle", angle);
}

}  // namespace engine
