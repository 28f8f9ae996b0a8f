#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

// The scale of the root canvas on its object. ScaleWithScreenSize fits a reference resolution to
// the screen, weighing width against height by matchWidthOrHeight (0 = width, 1 = height) on a
// logarithmic scale; ConstantPixelSize uses scaleFactor as it stands.
class CanvasScaler : public Component, public Authored {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    static constexpr std::array<std::string_view, 2> ScaleModeNames{"ConstantPixelSize",
                                                                    "ScaleWithScreenSize"};

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
