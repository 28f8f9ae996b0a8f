#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ScrollRect;

// Page snapping for a horizontal scroll view on the same object: the content's children are
// pages as wide as the view, page p showing when the content sits at x = -p * width. A drag's end
// eases the content to the nearest page; ChangePage eases (or jumps) to a page. The changing event
// names the page chosen, the changed event the page arrived at.
class HorizontalScrollSnap : public Component,
                             public Authored,
                             public IBeginDragHandler,
                             public IEndDragHandler {
  public:
    int startPage = 0;
    float transitionSpeed = 7.5f;
    Event<int> onPageChanging;
    Event<int> onPageChanged;

    int pageCount() const;
    // The page nearest the content's position.
    int currentPage() const;
    void ChangePage(int page, bool immediate);
    void NextScreen() { ChangePage(currentPage() + 1, false); }
    void PreviousScreen() { ChangePage(currentPage() - 1, false); }
    // Back to the start page at once.
    void ResetPage() { ChangePage(startPage, true); }
    bool isMoving() const { return moving_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Fields(FieldVisitor& v) override;

  protected:
    void LateUpdate() override;

  private:
    ScrollRect* scroll() const;
    float pageWidth() const;
    void Place(float x);

    int target_ = 0;
    bool moving_ = false;
};

}  // namespace engine
