#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class RenderTexture;

// A camera: converts between world, viewport and screen points. The conversions follow the
// camera's transform and projection over its pixel size: its target texture's when it has one,
// the screen's otherwise. Screen points are pixels from the lower-left corner with z the depth in
// front of the camera; viewport points are the same over 0..1. The clear flags read back as set
// (UI roots switch them). Where frames are drawn, the enabled cameras without a target texture
// draw the scene; a camera with a target texture draws only when told to (Render): the UI of the
// canvases it is the camera of.
class Camera : public Component, public Authored {
  public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    static constexpr std::array<std::string_view, 4> ClearFlagsNames{"Skybox", "SolidColor", "Depth",
                                                                     "Nothing"};

    ClearFlags clearFlags = ClearFlags::Skybox;
    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float depth = 0.0f;         // cameras draw lowest depth first
    int cullingMask = -1;       // the layers drawn, one bit a layer
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;                         // half the view's height (orthographic)
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.02f};  // what a solid-colour or sky clear fills with
    // Where Render draws; its canvases are laid out at its size, and the screen never shows them.
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the pixel size.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Draws the camera's view once into the target texture, whether or not the camera is enabled:
    // cleared to the background colour (solid-colour and sky clears) or over what it held (depth
    // and no clears; transparent before the first draw), then the UI of the canvases in camera or
    // world mode whose camera this is, in drawing order. Without a target texture nothing is drawn.
    void Render();
    // What Render does with a target texture. The UI renderer sets it, as drawing lies above the
    // engine's root.
    static inline void (*renderToTexture)(Camera& camera) = nullptr;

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
