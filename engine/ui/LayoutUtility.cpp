/*
 * Settles each layout size of an object from the layout elements on it. GetLayoutProperty makes
 * the choice, and the functions above it in the call chain pick the getter by axis, 0 for width
 * and 1 for height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/CachedCast.h"
#include "engine/GameObject.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // A null rectangle gives 0, whatever default was passed.
    if (!rect) return 0.0f;
    float value = defaultValue;
    // Starts below any ordinary priority, so the first element with an opinion replaces the
    // default even when its value is smaller.
    int maxPriority = -2147483647;
    for (const auto& c : rect->gameObject()->components()) {
        auto* element = CachedCast<const ILayoutElement>(static_cast<const Component*>(c.get()));
        if (!element || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
        int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        float v = property(*element);
        // Skipped before its priority is recorded, so an element without an opinion cannot block
        // lower ones: -1 at priority 1 and 80 at priority 0 give 80.
        if (v < 0.0f) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = axis == 0
                          ? GetLayoutProperty(
                                rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                          : GetLayoutProperty(
                                rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // The two sizes may come from different components, so a minimum of 100 lifts a preferred size
    // of 60 to 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
