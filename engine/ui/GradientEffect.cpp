#include "engine/ui/GradientEffect.h"

#include "engine/templates/FieldVisitor.h"

namespace engine {

Color GradientEffect::color1() const {
    return gradient.colorKeys.empty() ? Color::white() : gradient.colorKeys.front().color;
}
Color GradientEffect::color2() const {
    return gradient.colorKeys.empty() ? Color::white() : gradient.colorKeys.back().color;
}

Color GradientEffect::Apply(Color graphicColor, float position) const {
    Color g = gradient.Evaluate(Mathf::Clamp01(position - offset));
    switch (blendMode) {
        case BlendMode::Override:
            return g;
        case BlendMode::Add:
            return {graphicColor.r + g.r, graphicColor.g + g.g, graphicColor.b + g.b, graphicColor.a * g.a};
        case BlendMode::Multiply:
            return graphicColor * g;
    }
    return graphicColor;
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
    v.Enum("direction", direction, DirectionNames);
    v.Enum("blendMode", blendMode, BlendModeNames);
    v.Field("offset", offset);
}

}  // namespace engine
