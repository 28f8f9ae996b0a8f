#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

// Something drawn on a canvas in its rectangle: the base of images, raw images and texts.
// `color` is the authored colour; the tint is a second colour multiplied over it that selectables
// cross-fade between their state colours (the authored colour is left alone). Pointer hits land
// on a graphic that is active, a raycast target, under the point, and passed by every raycast
// filter (masks, canvas groups) above it.
class Graphic : public Component, public Authored {
  public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    Color tint() const { return tint_; }
    // Fades the tint to the colour over `duration` seconds (unscaled time unless told otherwise);
    // without useAlpha the tint keeps its alpha.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    // Colour, tint and the alpha of the canvas groups above: what would be drawn.
    Color finalColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    // Whether a pointer at this screen point hits the graphic (its raycast-target flag aside).
    virtual bool Raycast(Vector2 screenPoint) const;
    // The material the graphic is drawn with, or none. Authored as "material": a material of that
    // name of its own.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Sizes the rectangle to the content's own size (a sprite's, a texture's).
    virtual void SetNativeSize() {}

    void Fields(FieldVisitor& v) override;

  protected:
    void Update() override;

  private:
    void StartFade(Color target, float duration, bool ignoreTimeScale);
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    Color tint_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool fadeUnscaled_ = true;
    bool fading_ = false;
};

}  // namespace engine
