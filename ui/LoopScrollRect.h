#pragma once
#include "engine/Event.h"
#include "foundation/InfiniteScrollRect.h"

namespace Zelt::UI {

// An endless carousel over all children of the content: the foundation's infinite scroll list
// without data rows or ends, its children circulating in both directions. Edges are compared in
// whole units; horizontally a repeat keeps a margin of a tenth of the first moved item. While
// dragLock is set, drags are ignored.
class LoopScrollRect : public InfiniteScrollRect {
  public:
    using ItemUpdated = engine::Event<engine::RectTransform*>;

    // Counts the children and gives each a layout element preferring its current size.
    void Initialize();
    void InitChildElement();
    // Moves at least one item towards the end (or the start) and keeps on while the view's far
    // edge, less half the first item, still passes the content's.
    void ForceUpdateNextItem();
    void ForceUpdatePrevItem();
    bool IsFirstItem();
    bool IsLastItem();

    ItemUpdated& onLoopItemUpdated() { return mOnItemUpdated; }
    engine::Event<>& onDragBegin() { return mOnDragBegin; }
    engine::Event<>& onDragEnd() { return mOnDragEnd; }
    bool dragLock = false;
    float itemSize() const { return mItemSize; }
    int mTotalCount() const { return totalItems_; }
    bool isDrag() const { return mIsDrag; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void SetContentAnchoredPosition(engine::Vector2 position) override;

  protected:
    void Awake() override;
    float viewEdgeFactor() const override { return 1.0f; }
    bool UpdateHorizontal(const engine::Rect& view, const engine::Rect& content) override;
    bool UpdateVertical(const engine::Rect& view, const engine::Rect& content) override;
    float NewItemAtEnd() override;
    float NewItemAtStart() override;

  private:
    void Rebuild();

    ItemUpdated mOnItemUpdated;
    engine::Event<> mOnDragBegin, mOnDragEnd;
    int totalItems_ = 0;
    float mItemSize = 0.0f;
    bool mIsDrag = false;
};

}  // namespace Zelt::UI
