#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/ui/ColorGradient.h"

namespace engine {

// A colour gradient laid over the graphic on the same object, along one direction (left to right,
// top to bottom, top-left to bottom-right, or at `angle` degrees counter-clockwise from left to
// right), blended with the graphic's colour; offset shifts the gradient along the direction
// (-1..1). The host keeps the state; the screen renderer draws it.
class GradientEffect : public Component, public Authored {
  public:
    enum class Direction { Horizontal, Vertical, Angle, Diagonal };
    static constexpr std::array<std::string_view, 4> DirectionNames{"Horizontal", "Vertical", "Angle",
                                                                    "Diagonal"};
    enum class BlendMode { Override, Add, Multiply };
    static constexpr std::array<std::string_view, 3> BlendModeNames{"Override", "Add", "Multiply"};

    ColorGradient gradient = ColorGradient::TwoColors(Color::white(), Color::black());
    Direction direction = Direction::Vertical;
    BlendMode blendMode = BlendMode::Multiply;
    float offset = 0.0f;
    float angle = 0.0f;

    // The two-colour form: the first and last colour keys.
    Color color1() const;
    Color color2() const;
    void SetColors(Color first, Color second) { gradient = ColorGradient::TwoColors(first, second); }
    // The graphic's colour at a position 0..1 along the direction (0 = left or top).
    Color Apply(Color graphicColor, float position) const;
    // The position 0..1 along the direction of a point in the bounds (screen space, y up).
    float PositionIn(const Rect& bounds, Vector2 point) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
