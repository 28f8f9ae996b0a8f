#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransform.h"

// Fits a UI element to the device's safe area, or, placed inside a parent so fitted, reaches back
// out over the cut-outs.
class SafeArea : public engine::Component {
  public:
    struct SafeAreaAnchor {
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
    };

    bool isSafeArea = false;
    engine::Handle<engine::RectTransform> rectTransform;
    // The screen size in pixels when the component was created.
    engine::Vector2 screen;

    SafeArea();
    void Apply();
    // From the safe area as it is now and the screen size kept at creation.
    SafeAreaAnchor GetAnchor(bool isSafeArea) const;
    bool isValid() const { return true; }

  protected:
    void Start() override;
};
