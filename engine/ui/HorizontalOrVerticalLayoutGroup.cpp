/*
 * Measures children into minimum, preferred and flexible totals, then uses those totals to divide
 * the real rectangle among them. CalcAlongAxis must therefore have run for an axis before
 * SetChildrenAlongAxis reads its totals. Both get a child's figures from GetChildSizes, so
 * measuring and placing agree. Along the layout direction sizes add up; across it the largest
 * child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// shrinking never applies to it. Force-expand can still give it a flexible share, which widens its
// slot but not the child.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the layout: a row (isVertical false) on axis 1, or a column
    // on axis 0.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Padding is added per child here because the totals start at the padding alone, and a
            // maximum is taken rather than a sum.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren().empty()) {
        // Removes the gap counted after the last child: sizes 50 and 70, spacing 10 and padding 20
        // give 20 + 60 + 80 - 10 = 150. Without children no gap was added, hence the check.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // depends on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner space, others stop at their preferred size: with
            // 180 inside, a minimum of 50 and a preferred size of 120, the result is 120, or 180
            // if flexible.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its size and is shifted within its slot: a slot of 180, a child
                // of 100 and alignment 0.5 move it by 40.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - totalPreferred(axis);
    if (surplus > 0.0f) {
        // With nobody to take the surplus, the whole block is aligned instead. Padding is taken
        // off because GetStartOffset is given content size alone, as in the branch above.
        if (totalFlexible(axis) == 0.0f)
            pos = GetStartOffset(axis, totalPreferred(axis) - combinedPadding);
        else if (totalFlexible(axis) > 0.0f)
            flexibleMultiplier = surplus / totalFlexible(axis);
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero; the factor then stays 0.
    if (totalMin(axis) != totalPreferred(axis)) {
        minMaxLerp = Mathf::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    }
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Below the preferred total, children sit between their two sizes: minimum 50, preferred
        // 100 and factor 0.5 give 75. Flexible shares start only beyond it: a surplus of 60 over a
        // flexible total of 3 adds 20 per unit. Below the minimum total the factor is clamped to
        // 0, so children keep their minimum and overflow.
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // slotted.
        pos += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("spacing", spacing_);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
}

}  // namespace engine
