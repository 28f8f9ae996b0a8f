#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/ui/CanvasRaycastFilter.h"

namespace engine {

// Settings for a whole subtree of UI elements, nested canvases included: alpha multiplies the
// alphas of the groups above; a group that is not interactable makes every selectable below
// non-interactable; one that does not block raycasts lets pointer hits pass through everything
// below it. A group that ignores parent groups is not affected by the groups above it.
class CanvasGroup : public Component, public Authored, public ICanvasRaycastFilter {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // What the groups at and above an object make of it.
    static float AlphaOf(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

  private:
    void NotifySelectables();
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
