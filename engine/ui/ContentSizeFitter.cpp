/*
 * Applies the measured layout size to the fitter's own rectangle, one axis per call, and asks for
 * a layout rebuild when a setting changes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis keeps the size it has, and an object whose transform is not a
    // RectTransform is skipped.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v.Enum("horizontalFit", horizontalFit_, FitModeNames);
    v.Enum("verticalFit", verticalFit_, FitModeNames);
}

}  // namespace engine
