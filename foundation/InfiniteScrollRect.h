#pragma once
#include "engine/Event.h"
#include "engine/Rect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

// A scroll view over a long (or unbounded) list that keeps a small, fixed set of item objects. When
// an item leaves the view at one end it becomes the item at the other end, is re-filled through
// onItemUpdated with the data index coming into view, and the content is shifted by the item's size
// so nothing visibly jumps. The content is laid out by a horizontal, vertical or grid layout group;
// recycling runs only when exactly one of the scroll axes is on. One item object moves per step,
// also with a grid.
//
// A vertical list starts recycling while the content's end is still within half a view beyond the
// view's edge (edges measured from a centred viewport pivot), so its item objects must cover one and
// a half view heights plus one item; with fewer, an item swaps back and forth every frame.
//
// Set-up: place the item objects in the content (filled with indexes 0 .. initCount - 1), set
// viewCount, call OnStart once, then add listeners to onItemUpdated.
class InfiniteScrollRect : public engine::ScrollRect {
  public:
    using ItemUpdateEvent = engine::Event<engine::RectTransform*, int>;
    using EndScroll = engine::Event<>;

    // The data window shown: indexes firstIndex up to, not including, lastIndex.
    int firstIndex = 0;
    int lastIndex = 0;

    // Starts the window at [0, initCount) over totalCount items (negative: unbounded) and follows
    // every scroll movement from now on. Call once.
    void OnStart(int initCount, int totalCount);
    // Changes the data count without touching the items already shown.
    void Resize(int totalCount) { mTotalCount = totalCount; }

    int viewCount() const { return mViewCount; }
    void SetViewCount(int count) { mViewCount = count; }
    int totalCount() const { return mTotalCount; }
    void SetTotalCount(int count) { mTotalCount = count; }
    // Raised with (item, data index) each time an item is re-filled.
    ItemUpdateEvent& onItemUpdated() { return mOnItemUpdated; }
    void SetOnItemUpdated(ItemUpdateEvent e) { mOnItemUpdated = std::move(e); }
    // Raised when the last data index has been brought in (with every item added at the end when
    // the count is unbounded).
    EndScroll& onEndScroll() { return mOnEndScroll; }
    void SetOnEndScroll(EndScroll e) { mOnEndScroll = std::move(e); }

    void OnScroll(engine::Vector2 position);
    using engine::ScrollRect::OnScroll;
    using engine::ScrollRect::SetNormalizedPosition;
    void SetNormalizedPosition(float value, int axis) override;
    void UpdatePrevData() override;

    // Recycles items at either end until the view is covered; true when items were moved.
    // Does nothing with no content or fewer than viewCount item objects.
    bool UpdateItem();

    bool isHorizontal() const { return horizontal && !vertical; }
    bool isVertical() const { return vertical && !horizontal; }
    float GetDimension(engine::Vector2 v) const;
    engine::Vector2 GetVector(float size) const;
    // The spacing plus the item's length along the scroll axis (a grid's cell size).
    float GetSize(engine::RectTransform* item);
    float contentSpacing();
    int contentConstraintCount();

  protected:
    void FindLayouts();
    // An item's length along the scroll axis: its preferred size.
    virtual float ItemLength(engine::RectTransform* item) const;
    // A vertical list recycles while its view's edge times this is beyond the content's.
    virtual float viewEdgeFactor() const { return 1.5f; }
    virtual bool UpdateHorizontal(const engine::Rect& view, const engine::Rect& content);
    virtual bool UpdateVertical(const engine::Rect& view, const engine::Rect& content);
    // Moves one item from one end to the other and returns its size (0 at a limit).
    virtual float NewItemAtEnd();
    virtual float NewItemAtStart();

  private:
    // Moves the content, the compared positions and the drag start together by delta.
    void ShiftContent(engine::Vector2 delta);

    ItemUpdateEvent mOnItemUpdated;
    EndScroll mOnEndScroll;
    bool mLayoutsFound = false;
    engine::HorizontalLayoutGroup* mHLayout = nullptr;
    engine::VerticalLayoutGroup* mVLayout = nullptr;
    engine::GridLayoutGroup* mGLayout = nullptr;
    float mContentSpacing = -1.0f;
    int mViewCount = 0;
    int mTotalCount = 0;
    engine::Rect mViewBounds;
    engine::Vector2 mPrevPosition;
    int mContentConstraintCount = 0;
};
