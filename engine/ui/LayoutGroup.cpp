/*
 * Gives concrete layout groups their shared steps: collecting the children to arrange, holding the
 * sizes to report and placing a child along one axis. Axis 0 is horizontal and axis 1 vertical
 * throughout. The child list is refilled only in the horizontal input step, so it keeps its
 * contents for the later passes of a rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::SetPadding(RectOffset p) {
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
}

// An override has to call this before it reads rectChildren(), or it sees the previous rebuild's
// children.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* t : transform()->children()) {
        auto* child = CachedCast<RectTransform>(t);
        if (!child || !child->gameObject()->activeInHierarchy() || child->destroyRequested()) continue;
        bool ignored = false;
        for (const auto& c : child->gameObject()->components()) {
            auto* ignorer = CachedCast<ILayoutIgnorer>(c.get());
            // One enabled ignorer that says yes is enough; a disabled one has no say.
            if (ignorer && c->enabled() && ignorer->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(child);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment_) : VerticalAlignment(childAlignment_);
}

// Measured from the left or top edge. With a width of 200, paddings of 10 and 10 and content of
// 100, the surplus is 80; an alignment factor of 0.5 then starts at 10 + 40 = 50. Content that is
// too large makes the surplus negative, so any factor above 0 moves the start back past the
// padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    Vector2 min = child->anchorMin(), max = child->anchorMax();
    (axis == 0 ? min.x : min.y) = axis == 0 ? 0.0f : 1.0f;
    (axis == 0 ? max.x : max.y) = axis == 0 ? 0.0f : 1.0f;
    // Joined anchors end any stretching on this axis, so the size delta read below is the child's
    // whole size.
    child->SetAnchors(min, max);
    Vector2 position = child->anchoredPosition();
    Vector2 size = child->sizeDelta();
    Vector2 pivot = child->pivot();
    // Positions run upward from the top anchor, hence the minus signs: pos 10, height 20 and pivot
    // 0.5 give -10 - 10 = -20.
    if (axis == 0)
        position.x = pos + size.x * pivot.x;
    else
        position.y = -pos - size.y * (1.0f - pivot.y);
    child->SetAnchoredPosition(position);
}

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Record("padding", [this](FieldVisitor& p) {
        p.Field("left", padding_.left);
        p.Field("right", padding_.right);
        p.Field("top", padding_.top);
        p.Field("bottom", padding_.bottom);
    });
    v.Enum("childAlignment", childAlignment_, TextAnchorNames);
}

}  // namespace engine
