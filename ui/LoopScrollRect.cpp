/*
 * Keeps a carousel filled by moving children from one end of the content to the other. Initialize
 * must run first: until it has counted the children, the item movers return 0 and nothing
 * circulates. The two Update methods compare view and content edges and move items through
 * NewItemAtEnd and NewItemAtStart, whose returned sizes tell how far the content has grown. The
 * ForceUpdate methods move an item on demand, and the drag overrides add the lock and the events
 * around the base's own handling.
 */
#include "ui/LoopScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI {

namespace {

// Rounding keeps fractions of a unit from moving items: edges at 100.2 and 99.8 both become 100
// and count as equal.
float Whole(float v) { return std::nearbyint(v); }

}  // namespace

void LoopScrollRect::Awake() {
    InfiniteScrollRect::Awake();
    SetTotalCount(-1);
    // The children themselves are the items, so the base event's index is dropped and listeners
    // get just the element.
    onItemUpdated().AddListener([this](engine::RectTransform* item, int) { mOnItemUpdated.Invoke(item); });
}

void LoopScrollRect::Initialize() {
    engine::RectTransform* c = content();
    totalItems_ = c ? c->childCount() : 0;
    // Must come before the size is read below: it gives the children the LayoutElement that is
    // then used without a null check.
    InitChildElement();
    if (totalItems_ == 0) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    auto* first = c->GetChild(0)->gameObject()->GetComponent<engine::LayoutElement>();
    // The first child's size along the scroll axis stands for all items; empty content leaves
    // mItemSize unchanged.
    mItemSize = isHorizontal() ? first->preferredWidth() : first->preferredHeight();
}

void LoopScrollRect::InitChildElement() {
    if (!content()) return;
    for (engine::GameObject* child : content()->gameObject()->childObjects()) {
        auto* element = child->GetComponent<engine::LayoutElement>();
        // An existing element is reused, so calling this again adds no second one; its preferred
        // size is overwritten with the current size.
        if (!element) element = child->AddComponent<engine::LayoutElement>();
        auto* rt = dynamic_cast<engine::RectTransform*>(child->transform());
        if (!rt) continue;
        element->SetPreferredWidth(rt->sizeDelta().x);
        element->SetPreferredHeight(rt->sizeDelta().y);
    }
}

void LoopScrollRect::Rebuild() {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
    engine::Canvas::ForceUpdateCanvases();
}

// Fills the right edge, then the left, and returns whether an item moved. The content rect is a
// snapshot, so total stands in for the growth since it was taken. With the view's right edge at
// 500, the content's at 380 and items of 100, the first move gives 480; 490 is beyond that, so a
// second follows and the loop stops at 580. From 395 one move gives 495, and the last 5 fall
// within the margin of 10.
bool LoopScrollRect::UpdateHorizontal(const engine::Rect& view, const engine::Rect& content) {
    bool moved = false;
    if (Whole(view.xMax()) > Whole(content.xMax())) {
        float first = NewItemAtEnd();
        float total = first;
        moved = total > 0.0f;
        while (total > 0.0f && view.xMax() - 0.1f * first > content.xMax() + total) {
            float size = NewItemAtEnd();
            // A size of 0 means nothing was moved; without this exit total would stop growing and
            // the loop would never end.
            if (size <= 0.0f) break;
            total += size;
        }
    }
    if (Whole(view.xMin()) < Whole(content.xMin())) {
        float first = NewItemAtStart();
        float total = first;
        // Keeps a move already made at the right edge in the result.
        moved = moved || total > 0.0f;
        while (total > 0.0f && view.xMin() + 0.1f * first < content.xMin() - total) {
            float size = NewItemAtStart();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    return moved;
}

// Here the end is the bottom edge and y grows upwards, so new items at the end lower yMin. There
// is no margin as in the horizontal case: a view bottom of -500 against a content bottom of -450
// takes one item of 100, reaching -550.
bool LoopScrollRect::UpdateVertical(const engine::Rect& view, const engine::Rect& content) {
    bool moved = false;
    if (Whole(view.yMin()) < Whole(content.yMin())) {
        float total = NewItemAtEnd();
        moved = total > 0.0f;
        while (total > 0.0f && view.yMin() < content.yMin() - total) {
            float size = NewItemAtEnd();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    if (Whole(view.yMax()) > Whole(content.yMax())) {
        float total = NewItemAtStart();
        moved = moved || total > 0.0f;
        while (total > 0.0f && view.yMax() > content.yMax() + total) {
            float size = NewItemAtStart();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    return moved;
}

float LoopScrollRect::NewItemAtEnd() { return totalItems_ <= 0 ? 0.0f : InfiniteScrollRect::NewItemAtEnd(); }

float LoopScrollRect::NewItemAtStart() {
    return totalItems_ <= 0 ? 0.0f : InfiniteScrollRect::NewItemAtStart();
}

void LoopScrollRect::ForceUpdateNextItem() {
    if (!content() || totalItems_ <= 0) return;
    engine::Rect view = viewRect() ? viewRect()->rect() : engine::Rect();
    // Brings the bounds up to date before they are copied; the copy then stays fixed while total
    // counts the items added.
    UpdateBounds();
    engine::Rect bounds = contentBounds();
    // Moved without looking at the edges, so a call advances by one item even when the view is
    // already covered.
    float first = NewItemAtEnd();
    float total = first;
    while (total > 0.0f) {
        // Only the horizontal test holds back half an item: with the view at 300, the content at
        // 200 and items of 100, 250 is not beyond 300 and one move is enough.
        bool more = isHorizontal() ? view.xMax() - 0.5f * first > bounds.xMax() + total
                                   : view.yMin() < bounds.yMin() - total;
        if (!more) break;
        float size = NewItemAtEnd();
        if (size <= 0.0f) break;
        total += size;
    }
    if (total > 0.0f) Rebuild();
}

void LoopScrollRect::ForceUpdatePrevItem() {
    if (!content() || totalItems_ <= 0) return;
    engine::Rect view = viewRect() ? viewRect()->rect() : engine::Rect();
    UpdateBounds();
    engine::Rect bounds = contentBounds();
    float first = NewItemAtStart();
    float total = first;
    while (total > 0.0f) {
        bool more = isHorizontal() ? view.xMin() + 0.5f * first < bounds.xMin() - total
                                   : view.yMax() > bounds.yMax() + total;
        if (!more) break;
        float size = NewItemAtStart();
        if (size <= 0.0f) break;
        total += size;
    }
    if (total > 0.0f) Rebuild();
}

// The first item is in place when the content's left or top edge lies within one unit of the
// view's.
bool LoopScrollRect::IsFirstItem() {
    UpdateBounds();
    engine::Rect view = viewBounds(), bounds = contentBounds();
    if (isHorizontal()) return std::fabs(bounds.xMin() - view.xMin()) <= 1.0f;
    return std::fabs(bounds.yMax() - view.yMax()) <= 1.0f;
}

bool LoopScrollRect::IsLastItem() {
    UpdateBounds();
    engine::Rect view = viewBounds(), bounds = contentBounds();
    if (isHorizontal()) return std::fabs(bounds.xMax() - view.xMax()) <= 1.0f;
    return std::fabs(bounds.yMin() - view.yMin()) <= 1.0f;
}

void LoopScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (dragLock) return;
    InfiniteScrollRect::OnBeginDrag(eventData);
    // Set before the event, so listeners already see isDrag as true; OnEndDrag likewise clears it
    // before its event.
    mIsDrag = true;
    mOnDragBegin.Invoke();
}

void LoopScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (!dragLock) InfiniteScrollRect::OnDrag(eventData);
}

void LoopScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (dragLock) return;
    mIsDrag = false;
    mOnDragEnd.Invoke();
    InfiniteScrollRect::OnEndDrag(eventData);
    UpdateItem();
}

void LoopScrollRect::SetContentAnchoredPosition(engine::Vector2 position) {
    InfiniteScrollRect::SetContentAnchoredPosition(position);
    // A position set from code gets the same item pass as the end of a drag.
    UpdateItem();
}

}  // namespace Zelt::UI
