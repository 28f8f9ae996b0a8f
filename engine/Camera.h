#pragma once
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/templates/Authored.h"

namespace engine {

// A camera: converts between world, viewport and screen points. Nothing is drawn; the conversions
// follow the camera's transform and projection over the current screen size. Screen points are
// pixels from the lower-left corner with z the depth in front of the camera; viewport points are
// the same over 0..1. The clear flags read back as set (UI roots switch them).
class Camera : public Component, public Authored {
  public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    static constexpr std::array<std::string_view, 4> ClearFlagsNames{"Skybox", "SolidColor", "Depth",
                                                                     "Nothing"};

    ClearFlags clearFlags = ClearFlags::Skybox;
    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height (orthographic)

    // Width over height of the screen.
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    void Fields(FieldVisitor& v) override;

  private:
    // Half the view's width and height at depth z (camera space).
    Vector2 HalfExtent(float z) const;
};

}  // namespace engine
