#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/Authored.h"
#include "engine/Rect.h"
#include "engine/Transform.h"

namespace engine {

// The transform of a UI element: a rectangle placed inside its parent's rectangle.
//   anchorMin, anchorMax  corners in the parent's rectangle (0..1) that the element's corners follow
//   pivot                 the point of the element (0..1) that anchoredPosition places and it turns and
//   scales about anchoredPosition      the pivot's offset from the anchor reference point sizeDelta the size
//   beyond the distance between the anchors offsetMin, offsetMax  the corners' offsets from their anchors
//   (another view of the two above)
// The local position stays the stored truth (moving the transform moves the element); when the
// parent's rectangle changes, children keep their anchored positions. Screen-space canvases map
// world units to screen pixels, so world x and y of an element on one are screen coordinates.
class RectTransform : public Transform, public Authored {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The element's rectangle in its own local space (its pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the element inset from it with this size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent: anchors (0,0)-(1,1), offsets zero.
    void Stretch();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The element's rectangle in world x and y (the bounds of its corners).
    Rect worldRect() const;
    // The point in the element's local plane under a screen point, looking along the z axis.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The rectangle of the parent this one is placed in (empty without a parent rectangle).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, and the local "z", "rotation"
    // (Euler degrees) and "scale".
    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanging(bool worldPositionStays) override;
    void OnParentChanged() override;

  private:
    friend class Canvas;
    Vector2 AnchorReference() const;
    // Runs a change of this element's anchors, pivot or size, keeping its own and its children's
    // anchored positions.
    template <typename Fn>
    void ChangeRect(Fn&& change);
    void MarkLayoutDirty();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Handle<RectTransform> oldParent_;
    Vector2 keptAnchoredPosition_;
    bool keepAnchoredPosition_ = false;
    // The children's anchored positions across a re-parenting, which may resize this rectangle.
    std::vector<std::pair<RectTransform*, Vector2>> keptChildren_;
};

}  // namespace engine
