/*
 * Covers a long list with a few item objects by moving them from one end of the content to the
 * other. A scroll movement or a newly set normalized position leads to UpdateItem, which compares
 * the view with the content's bounds and hands over to UpdateHorizontal or UpdateVertical. These
 * call NewItemAtEnd or NewItemAtStart until the gap is covered or a limit returns 0. A moved child
 * slides the window of firstIndex and lastIndex by one, and ShiftContent makes up for its size so
 * that the other items keep their place on screen.
 */
#include "foundation/InfiniteScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

using engine::RectTransform;
using engine::Vector2;

void InfiniteScrollRect::OnStart(int initCount, int totalCount) {
    mTotalCount = totalCount;
    firstIndex = 0;
    lastIndex = initCount;
    // Listeners add up, so a second OnStart would run UpdateItem twice for one movement.
    onValueChanged().AddListener([this](Vector2 position) { OnScroll(position); });
}

void InfiniteScrollRect::OnScroll(Vector2) { UpdateItem(); }

void InfiniteScrollRect::SetNormalizedPosition(float value, int axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    UpdateItem();
}

void InfiniteScrollRect::UpdatePrevData() {
    mPrevPosition = content() ? content()->anchoredPosition() : Vector2{};
    ScrollRect::UpdatePrevData();
}

// Positive towards the list's end: scrolling on moves horizontal content to negative x and
// vertical content to positive y. GetVector is the inverse along the active axis.
float InfiniteScrollRect::GetDimension(Vector2 v) const {
    if (isHorizontal()) return -v.x;
    if (isVertical()) return v.y;
    return 0.0f;
}

Vector2 InfiniteScrollRect::GetVector(float size) const {
    if (isHorizontal()) return {-size, 0.0f};
    if (isVertical()) return {0.0f, size};
    return {};
}

void InfiniteScrollRect::FindLayouts() {
    if (mLayoutsFound || !content()) return;
    // Set only once there is content, so an earlier call without it leaves the search open; after
    // that the groups are not looked up again.
    mLayoutsFound = true;
    engine::GameObject* go = content()->gameObject();
    mHLayout = go->GetComponent<engine::HorizontalLayoutGroup>();
    mVLayout = go->GetComponent<engine::VerticalLayoutGroup>();
    mGLayout = go->GetComponent<engine::GridLayoutGroup>();
}

float InfiniteScrollRect::contentSpacing() {
    // Negative means not measured yet. Once measured, a later change of the layout group's spacing
    // goes unnoticed.
    if (mContentSpacing >= 0.0f) return mContentSpacing;
    if (!content()) return 0.0f;
    FindLayouts();
    mContentSpacing = 0.0f;
    if (mHLayout) mContentSpacing = mHLayout->spacing();
    if (mVLayout) mContentSpacing = mVLayout->spacing();
    // GetDimension negates x, so a horizontal grid spacing of 10 comes back as -10 and needs the
    // absolute value.
    if (mGLayout) mContentSpacing = std::fabs(GetDimension(mGLayout->spacing()));
    return mContentSpacing;
}

int InfiniteScrollRect::contentConstraintCount() {
    if (mContentConstraintCount > 0) return mContentConstraintCount;
    FindLayouts();
    mContentConstraintCount = 1;
    if (mGLayout) {
        if (mGLayout->constraint() == engine::GridLayoutGroup::Constraint::Flexible)
            engine::Log::Warning("[InfiniteScroll] Flexible not supported yet");
        mContentConstraintCount = mGLayout->constraintCount();
    }
    return mContentConstraintCount;
}

float InfiniteScrollRect::GetSize(RectTransform* item) {
    float spacing = contentSpacing();
    // A moved child that is not a RectTransform arrives here as null and counts as spacing alone.
    if (!item) return spacing;
    if (mGLayout) {
        if (isHorizontal()) return spacing + mGLayout->cellSize().x;
        if (isVertical()) return spacing + mGLayout->cellSize().y;
        return spacing;
    }
    return spacing + ItemLength(item);
}

float InfiniteScrollRect::ItemLength(RectTransform* item) const {
    if (isHorizontal()) return engine::LayoutUtility::GetPreferredWidth(item);
    if (isVertical()) return engine::LayoutUtility::GetPreferredHeight(item);
    return 0.0f;
}

bool InfiniteScrollRect::UpdateItem() {
    RectTransform* c = content();
    if (!c || c->childCount() < mViewCount) return false;
    FindLayouts();
    mViewBounds = viewRect() ? viewRect()->rect() : engine::Rect();
    UpdateBounds();
    engine::Rect bounds = contentBounds();
    bool moved = false;
    if (isHorizontal()) moved = UpdateHorizontal(mViewBounds, bounds);
    if (isVertical()) moved = UpdateVertical(mViewBounds, bounds);
    if (!moved) return false;
    // The sibling order has changed, so the layout is redone at once to match the content position
    // that ShiftContent has already set.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    return true;
}

bool InfiniteScrollRect::UpdateHorizontal(const engine::Rect& view, const engine::Rect& content) {
    bool added = false;
    if (view.xMax() > content.xMax()) {
        float total = NewItemAtEnd();
        added = total > 0.0f;
        // The bounds are a snapshot, so total stands in for what was added since. With the view's
        // edge at 1000, the content's at 900 and items of 60, the second item is added because
        // 1000 > 960, and 1020 ends the loop.
        while (total > 0.0f && view.xMax() > content.xMax() + total) {
            float size = NewItemAtEnd();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    if (view.xMin() < content.xMin()) {
        float total = NewItemAtStart();
        added = added || total > 0.0f;
        while (total > 0.0f && view.xMin() < content.xMin() - total) {
            float size = NewItemAtStart();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    return added;
}

// The 1.5 factor on the view's edge starts recycling before the content's end reaches the view.
bool InfiniteScrollRect::UpdateVertical(const engine::Rect& view, const engine::Rect& content) {
    bool added = false;
    // With the view's lower edge at -500 and the content's at -700, -750 < -700 brings one item
    // early; the loop below uses the plain edge and adds no more.
    if (view.yMin() * viewEdgeFactor() < content.yMin()) {
        float total = NewItemAtEnd();
        added = total > 0.0f;
        while (total > 0.0f && view.yMin() < content.yMin() - total) {
            float size = NewItemAtEnd();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    if (view.yMax() * viewEdgeFactor() > content.yMax()) {
        float total = NewItemAtStart();
        added = added || total > 0.0f;
        while (total > 0.0f && view.yMax() > content.yMax() + total) {
            float size = NewItemAtStart();
            if (size <= 0.0f) break;
            total += size;
        }
    }
    return added;
}

float InfiniteScrollRect::NewItemAtEnd() {
    if (mTotalCount >= 0 && lastIndex >= mTotalCount) return 0.0f;
    float size = 0.0f;
    RectTransform* c = content();
    if (c->childCount() > 0) {
        engine::Transform* moved = c->GetChild(0);
        moved->SetAsLastSibling();
        auto* child = dynamic_cast<RectTransform*>(moved);
        // lastIndex is exclusive, so it is the next index to show: a window of 0 to 10 fills the
        // item with 10 and becomes 1 to 11. Listeners still see the old window here, whereas
        // NewItemAtStart moves it before invoking them.
        mOnItemUpdated.Invoke(child, lastIndex);
        ++firstIndex;
        ++lastIndex;
        if (lastIndex >= mTotalCount) mOnEndScroll.Invoke();
        // Measured after the listeners ran, because new contents can change the preferred size. A
        // negative spacing larger than the item is held at 0, which ends the caller's loop.
        size = std::max(GetSize(child), 0.0f);
    }
    ShiftContent(-GetVector(size));
    return size;
}

float InfiniteScrollRect::NewItemAtStart() {
    // Stops when less than one full row or column of indexes is left before the window: with a
    // constraint count of 3, a firstIndex of 2 moves nothing.
    if (mTotalCount >= 0 && firstIndex - contentConstraintCount() < 0) return 0.0f;
    float size = 0.0f;
    RectTransform* c = content();
    if (c->childCount() > 0) {
        --firstIndex;
        --lastIndex;
        engine::Transform* moved = c->GetChild(c->childCount() - 1);
        moved->SetAsFirstSibling();
        auto* child = dynamic_cast<RectTransform*>(moved);
        mOnItemUpdated.Invoke(child, firstIndex);
        size = std::max(GetSize(child), 0.0f);
    }
    ShiftContent(GetVector(size));
    return size;
}

void InfiniteScrollRect::ShiftContent(Vector2 delta) {
    RectTransform* c = content();
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    mPrevPosition += delta;
    ShiftPrevPosition(delta);
    // A drag in progress is measured from this start, so leaving it behind would undo the shift.
    SetContentStartPosition(contentStartPosition() + delta);
}
