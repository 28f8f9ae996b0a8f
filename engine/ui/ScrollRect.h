#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: the content rectangle moves inside the viewport (the scroll view's own rectangle
// when none is set) by dragging and by the scroll wheel. Once let go the content keeps its
// velocity under inertia, slowing by the deceleration rate per second; past its bounds it is held
// back elastically while dragged (rubber band) and springs back within `elasticity` seconds, or
// is clamped. Bounds are in the viewport's local space; normalised positions run 0..1 from the
// left and from the bottom. onValueChanged reports the normalised position whenever the content,
// its bounds or the viewport changed in a frame. The positioning operations are virtual so a
// recycling list can follow every move.
class ScrollRect : public Component,
                   public Authored,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static constexpr std::array<std::string_view, 3> MovementTypeNames{"Unrestricted", "Elastic", "Clamped"};

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* v) { viewport_ = v; }
    RectTransform* viewRect() const;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    virtual void SetNormalizedPosition(float value, int axis);
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Remembers the content position and bounds that the next frame compares against.
    virtual void UpdatePrevData();
    // Recomputes the viewport and content bounds.
    void UpdateBounds();
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }
    // Where the content was when the current drag began (a recycling list shifts it with the items).
    Vector2 contentStartPosition() const { return contentStartPosition_; }
    void SetContentStartPosition(Vector2 p) { contentStartPosition_ = p; }
    // The content's offset needed to bring it back inside the view after moving it by delta.
    Vector2 CalculateOffset(Vector2 delta) const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Fields(FieldVisitor& v) override;

  protected:
    // Moves the position the next frame's velocity is measured from (a list that shifts its
    // content under the finger keeps the velocity true).
    void ShiftPrevPosition(Vector2 delta) { prevPosition_ += delta; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Rect ContentBoundsInView() const;
    void EnsureLayoutHasRebuilt();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Event<Vector2> onValueChanged_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
};

}  // namespace engine
