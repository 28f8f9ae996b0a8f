#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes the pointer to UI elements. The current event system (the one enabled last) lets the
// input module on its object process the pointer in its update; hits are found by hit testing
// every graphic reached by a raycaster, topmost first. A press becomes a drag once the pointer has
// moved pixelDragThreshold pixels from where it went down.
class EventSystem : public Component, public Authored {
  public:
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old selection and selects the new one (null selects nothing).
    void SetSelectedGameObject(GameObject* selected);

    // Every hit at the screen point, topmost first. Pending layouts are rebuilt first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the pointer is over a UI element now.
    bool IsPointerOverGameObject() const;

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int pixelDragThreshold_ = 10;
    Handle<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
