#pragma once
#include <map>

#include "engine/Event.h"
#include "foundation/InfiniteScrollRect.h"

namespace engine {
class GameObject;
}

namespace Zelt::UI {

// The recycling list of the screens: the foundation's infinite scroll list, recycling after every
// content move (drags, inertia and elastic movement alike) and as soon as the content's end is
// inside the view. A move towards the start at data row 0 raises onStartScroll; ResetPosition
// puts the first recorded order back and re-fills it from row 0. Items are measured by their size
// delta. The first children of the content are recorded once, when the list is made or enabled.
//
// Set-up: make viewCount items under the content (enough to cover the view plus one), fill them
// with rows 0 .. viewCount - 1, call RecycleStart and listen to onItemUpdated. A screen that
// moves the content itself calls UpdateItem afterwards.
class RecycleScrollRect : public InfiniteScrollRect {
  public:
    using StartScroll = engine::Event<>;

    void RecycleStart(int initCount, int totalCount);
    void ResetPosition();
    StartScroll& onStartScroll() { return mOnStartScroll; }
    bool isDrag() const { return mIsDrag; }
    float threshold() const { return mThreshold; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void SetContentAnchoredPosition(engine::Vector2 position) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    float ItemLength(engine::RectTransform* item) const override;
    float viewEdgeFactor() const override { return 1.0f; }
    float NewItemAtEnd() override;
    float NewItemAtStart() override;

  private:
    void Initialize();

    StartScroll mOnStartScroll;
    std::map<int, engine::Handle<engine::RectTransform>> oriChilds;
    float mThreshold = 0.0f;
    bool mIsDrag = false;
    bool mInit = false;
};

}  // namespace Zelt::UI
