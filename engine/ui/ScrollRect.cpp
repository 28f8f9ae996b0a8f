/*
 * Moves a content rectangle under a view and keeps it within bounds according to the movement
 * type. Pointer and wheel handlers turn input into a new anchored position, CalculateOffset gives
 * the correction toward the view, and SetContentAnchoredPosition applies it. LateUpdate then does
 * what needs time: spring back, inertia, velocity measurement while dragging, and the change
 * event. All of this reads the cached viewBounds_ and contentBounds_, so UpdateBounds has to run
 * after a move or layout change and before any offset is calculated.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

// Returns a reference so that per-axis loops can write the component in place; 0 selects x and any
// other value y.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Maps an overstretch of any length to a distance that stays below viewSize, with the same sign.
// With a 200 unit view, pulling 100 past the edge gives (1 - 1/1.275) * 200, about 43 units.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// A critically damped spring toward the target (the classic game-programming smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of e^-x: for x = 1 it gives 1/2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The step reached or passed the target, so it lands exactly there, and the velocity becomes
    // zero because output now equals target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

// Null when no viewport is set and the own transform is not a RectTransform, so callers check the
// result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Bounds read while a layout is pending would use old sizes. The isRebuilding test prevents a
// forced update from starting inside a running rebuild.
void ScrollRect::EnsureLayoutHasRebuilt() {
    if (LayoutRebuilder::hasPending() && !LayoutRebuilder::isRebuilding()) Canvas::ForceUpdateCanvases();
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content_.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    // Going through world corners and taking minimum and maximum gives an axis-aligned box in view
    // space even if the content is scaled or rotated relative to the view.
    auto corners = c->GetWorldCorners();
    Vector3 lo = view->InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (const Vector3& corner : corners) {
        Vector3 p = view->InverseTransformPoint(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    viewBounds_ = view ? view->rect() : Rect();
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content_.get();
    if (!c) return;
    // Content smaller than the view is treated as filling it, placed by its pivot.
    Vector2 size = contentBounds_.size();
    Vector2 center = contentBounds_.center();
    Vector2 excess = viewBounds_.size() - size;
    // Example: a view spanning 0..200 and content spanning 0..100 with pivot 0 leave an excess of
    // 100. The centre moves from 50 to 100 and the size becomes 200, so the box spans 0..200 and
    // the left edge has not moved. With pivot 1 the right edge would stay instead.
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(excess, axis) > 0.0f) {
            Axis(center, axis) -= Axis(excess, axis) * (Axis(c->pivot(), axis) - 0.5f);
            Axis(size, axis) = Axis(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = Rect(center - size * 0.5f, size);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min() + delta;
    Vector2 max = contentBounds_.max() + delta;
    if (horizontal) {
        float maxOffset = viewBounds_.xMax() - max.x;
        float minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = viewBounds_.yMax() - max.y;
        float minOffset = viewBounds_.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A disabled axis keeps its current coordinate, so dragging, scrolling and inertia cannot move
    // it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // Nothing is hidden here, so the division below would be by zero or a negative width; the
    // result is one of the two ends.
    if (contentBounds_.width <= viewBounds_.width ||
        Mathf::Approximately(contentBounds_.width, viewBounds_.width)) {
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    }
    // View 0..200 with content -150..350 gives 150 / 300 = 0.5.
    return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height ||
        Mathf::Approximately(contentBounds_.height, viewBounds_.height)) {
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    }
    return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Places the content so that the given share of its hidden length lies before the view's minimum
// edge. With view 0..200, content 0..500 and value 0.5, hidden is 300 and contentMin -150, so the
// content shifts by -150. The value is not clamped, and the horizontal and vertical flags are not
// consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    float contentMin = Axis(viewBounds_.min(), axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    float target = Axis(position, axis) + contentMin - Axis(contentBounds_.min(), axis);
    if (std::fabs(Axis(position, axis) - target) > 0.01f) {
        Axis(position, axis) = target;
        c->SetAnchoredPosition(position);
        // Leftover inertia would otherwise carry the content away from the requested position.
        Axis(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    // Takes the current state as the baseline, so enabling does not by itself count as a change in
    // LateUpdate.
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// Pressing on moving content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (!isActiveAndEnabled() || !content_ || !view) return;
    UpdateBounds();
    // Cursor and content start are stored together; OnDrag positions the content from their total
    // difference, not step by step, so errors do not add up.
    view->ScreenPointToLocal(eventData.position, pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    Vector2 local;
    if (!dragging_ || !isActiveAndEnabled() || !content_ || !view ||
        !view->ScreenPointToLocal(eventData.position, local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // CalculateOffset expects a move relative to the current bounds, hence the subtraction of the
    // present position.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The position has just been pulled back to the edge; subtracting the damped offset lets
        // it go past again by the shorter rubber-band distance.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel's y runs opposite to the content's anchored y.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // With one scrolling axis the stronger wheel component drives it: a delta of (3, 1) on a
        // vertical view scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far outside the view the content already is.
    Vector2 offset = CalculateOffset({});
    if (dt > 0.0f) {
        // During a drag the pointer alone decides the position, so spring and inertia wait until
        // release.
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = Axis(velocity_, axis);
                if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                    // Three times the smoothing time softens the spring in a frame with wheel
                    // input; scrolling_ is cleared at the end of this method.
                    float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                    float from = Axis(c->anchoredPosition(), axis);
                    Axis(position, axis) = SmoothDamp(from, from + Axis(offset, axis), speed, smooth, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135 a speed of 1000 falls to 135 after one second. Decay alone would never
                    // reach zero, so speeds below 1 are cut off.
                    speed *= std::pow(decelerationRate, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    Axis(position, axis) += speed * dt;
                } else {
                    speed = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blending smooths uneven pointer steps: at dt = 0.02 the velocity moves 20% toward
            // the newest measurement. prevPosition_ must still hold the earlier position here, so
            // UpdatePrevData comes later.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
        }
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        // Recorded after the listeners have run, so a move they make through this class is part of
        // the new baseline.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::Fields(FieldVisitor& v) {
    v.Ref("content", content_);
    v.Ref("viewport", viewport_);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    // MovementTypeNames lists the names in enumerator order; the two have to change together.
    v.Enum("movementType", movementType, MovementTypeNames);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("scrollSensitivity", scrollSensitivity);
    v.Field("onValueChanged", onValueChanged_);
}

}  // namespace engine
