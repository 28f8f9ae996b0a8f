/*
 * Keeps a number inside its limits and places the fill and handle by moving their anchors. Pointer
 * input is turned into a fraction of the parent rectangle's length and goes through
 * SetNormalizedValue and SetValue to Set, which clamps, stores, redraws and then notifies.
 * Changing a limit sends the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include "engine/FieldVisitor.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The limits are sorted first, so a minimum above the maximum still gives a valid range.
    float c = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? Mathf::Round(c) : c;
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to measure in, so the fraction is 0.
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: 5 of 0 to 10 sits
    // at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so enabling corrects the value without notifying
    // listeners.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::Set(float v, bool sendCallback) {
    float clamped = Clamp(v);
    // Comparing after the clamp keeps a drag beyond the end, or within one whole number, from
    // raising repeated events.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min(0, 0), max(1, 1);
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reverse())
            (a == 0 ? min.x : min.y) = 1.0f - n;
        else
            (a == 0 ? max.x : max.y) = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min(0, 0), max(1, 1);
        float at = reverse() ? 1.0f - n : n;
        (a == 0 ? min.x : min.y) = at;
        (a == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* handle = handleRect_.get();
    RectTransform* fill = fillRect_.get();
    RectTransform* area = handle ? handle->parentRectTransform()
                          : fill ? fill->parentRectTransform()
                                 : nullptr;
    if (!area) return;
    Rect r = area->rect();
    float length = axis() == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    Vector2 local;
    if (!area->ScreenPointToLocal(screenPoint, local)) return;
    // Gives the distance from the rectangle's corner, less the grab offset, so the handle's centre
    // and not the pointer decides the value.
    local = local - r.position() - offset_;
    float t = Mathf::Clamp01((axis() == 0 ? local.x : local.y) / length);
    SetNormalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, or an earlier grab of the handle would shift a jump to the pressed
    // point.
    offset_ = {};
    RectTransform* handle = handleRect_.get();
    Vector2 local;
    if (handle && handle->ContainsScreenPoint(eventData.position) &&
        handle->ScreenPointToLocal(eventData.position, local)) {
        offset_ = local - handle->rect().center();
    } else {
        UpdateDrag(eventData.position);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag()) UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("minValue", minValue_);
    v.Field("maxValue", maxValue_);
    v.Field("wholeNumbers", wholeNumbers_);
    v.Field("value", value_);
    v.Enum("direction", direction_, DirectionNames);
    v.Ref("fillRect", fillRect_);
    v.Ref("handleRect", handleRect_);
    v.Field("onValueChanged", onValueChanged_);
}

}  // namespace engine
