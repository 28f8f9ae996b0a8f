/*
 * Keeps a scroll list's window of data rows in step with its recycled children. Initialize records
 * the children's order once, RecycleStart sets the counts without filling any row, a content move
 * through SetContentAnchoredPosition runs UpdateItem, and ResetPosition goes back to the recorded
 * order. After a start or reset the window runs from row 0 up to, but not including, lastIndex.
 */
#include "ui/RecycleScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Zelt::UI {

void RecycleScrollRect::Awake() {
    InfiniteScrollRect::Awake();
    Initialize();
}

void RecycleScrollRect::OnEnable() {
    InfiniteScrollRect::OnEnable();
    Initialize();
}

void RecycleScrollRect::Initialize() {
    // Awake and OnEnable both come here. Without content nothing is recorded and mInit stays
    // false, so a later enable tries again.
    if (mInit || !content()) return;
    engine::RectTransform* c = content();
    for (int i = 0; i < c->childCount(); ++i)
        oriChilds.emplace(i, dynamic_cast<engine::RectTransform*>(c->GetChild(i)));
    firstIndex = 0;
    lastIndex = viewCount();
    mInit = true;
}

void RecycleScrollRect::RecycleStart(int initCount, int totalCount) {
    SetViewCount(initCount);
    SetTotalCount(totalCount);
    firstIndex = 0;
    lastIndex = initCount;
}

void RecycleScrollRect::ResetPosition() {
    engine::RectTransform* c = content();
    if (!c) return;
    engine::Vector2 p = c->anchoredPosition();
    // The transform is moved directly and not through SetContentAnchoredPosition, so UpdateItem is
    // not run from there before the order and the indexes are reset. Only the scrolled axis goes
    // to 0.
    c->SetAnchoredPosition(horizontal ? engine::Vector2{0, p.y} : engine::Vector2{p.x, 0});
    int row = 0;
    for (auto& [index, child] : oriChilds) {
        if (!child) continue;
        child->SetSiblingIndex(index);
        onItemUpdated().Invoke(child.get(), row++);
    }
    firstIndex = 0;
    lastIndex = viewCount();
}

void RecycleScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    InfiniteScrollRect::OnBeginDrag(eventData);
    mIsDrag = true;
}

void RecycleScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    mIsDrag = false;
    InfiniteScrollRect::OnEndDrag(eventData);
}

// Every move recycles, so a fling's glide keeps the window in step with what is shown.
void RecycleScrollRect::SetContentAnchoredPosition(engine::Vector2 position) {
    InfiniteScrollRect::SetContentAnchoredPosition(position);
    UpdateItem();
}

float RecycleScrollRect::ItemLength(engine::RectTransform* item) const {
    if (isHorizontal()) return item->sizeDelta().x;
    if (isVertical()) return item->sizeDelta().y;
    return 0.0f;
}

float RecycleScrollRect::NewItemAtEnd() {
    float size = InfiniteScrollRect::NewItemAtEnd();
    // The threshold only grows: an item 100 long makes it 150, and a later one of 60 leaves it
    // there.
    mThreshold = std::max(mThreshold, size * 1.5f);
    return size;
}

float RecycleScrollRect::NewItemAtStart() {
    // With a constraint count of 3 and firstIndex 2, 2 - 3 is below 0, so no item is added and the
    // length is 0. A negative total count skips this test.
    if (totalCount() >= 0 && firstIndex - contentConstraintCount() < 0) {
        mOnStartScroll.Invoke();
        return 0.0f;
    }
    float size = InfiniteScrollRect::NewItemAtStart();
    mThreshold = std::max(mThreshold, size * 1.5f);
    return size;
}

}  // namespace Zelt::UI
