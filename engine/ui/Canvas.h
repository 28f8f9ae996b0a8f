#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Authored.h"
#include "engine/CachedCast.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

// The area UI elements are drawn on. A root canvas in a screen-space mode covers the whole screen:
// its rectangle is the screen size divided by its scale factor, and world x and y on it are
// screen pixels. Overlay canvases draw above camera canvases; among canvases of one kind, a lower
// sorting order draws first. A nested canvas draws within its parent canvas in hierarchy order
// unless it overrides sorting, in which case its own sorting order places it among the root
// canvases of its kind. `worldCamera` is the camera component a camera-mode canvas is drawn by;
// when that camera draws into a texture, the canvas covers the texture rather than the screen.
class Canvas : public Component, public Authored {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    static constexpr std::array<std::string_view, 3> RenderModeNames{"ScreenSpaceOverlay",
                                                                     "ScreenSpaceCamera", "WorldSpace"};

    RenderMode renderMode() const;  // a nested canvas takes its root's
    void SetRenderMode(RenderMode mode);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    int sortingOrder() const;  // a nested canvas without override takes its parent's
    void SetSortingOrder(int order);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    Component* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
    // The camera that draws this canvas's root into its target texture, or null for a canvas that
    // is drawn on the screen.
    Camera* textureCamera() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The nearest enabled canvas above this one, or null.
    Canvas* parentCanvas() const;
    // A root canvas's scale: the CanvasScaler's on the same object when there is one.
    float scaleFactor() const;
    void SetScaleFactor(float s) { scaleFactor_ = s; }
    RectTransform* rectTransform() const { return CachedCast<RectTransform>(transform()); }

    // Fits root canvases to the screen and rebuilds marked layouts, as before drawing.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas at or above an object.
    static Canvas* Of(const GameObject* object);

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void FitToScreen();
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    Handle<Component> worldCamera_;
    // The parent canvas as found at that version of the object tree.
    mutable Canvas* parentCanvas_ = nullptr;
    mutable std::uint64_t parentCanvasAt_ = ~std::uint64_t{0};
};

}  // namespace engine
