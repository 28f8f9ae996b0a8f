/*
 * Chooses a target page and moves the scroll content to it, at once or a little each frame.
 * ChangePage sets the target and raises the changing event; LateUpdate does the easing while
 * moving_ is set and raises the changed event on arrival. A drag clears moving_, and its end picks
 * the nearest page again.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* HorizontalScrollSnap::scroll() const { return GetComponent<ScrollRect>(); }

float HorizontalScrollSnap::pageWidth() const {
    ScrollRect* s = scroll();
    RectTransform* view = s ? s->viewRect() : nullptr;
    return view ? view->rect().width : 0.0f;
}

int HorizontalScrollSnap::pageCount() const {
    ScrollRect* s = scroll();
    return s && s->content() ? s->content()->childCount() : 0;
}

int HorizontalScrollSnap::currentPage() const {
    ScrollRect* s = scroll();
    float w = pageWidth();
    if (!s || !s->content() || w <= 0.0f || pageCount() == 0) return 0;
    // Content moves left as pages advance, hence the minus sign: at x = -650 with pages 400 wide,
    // 1.625 rounds to page 2. The clamp covers content pulled past either end.
    int page = static_cast<int>(std::lround(-s->content()->anchoredPosition().x / w));
    return std::clamp(page, 0, pageCount() - 1);
}

void HorizontalScrollSnap::ChangePage(int page, bool immediate) {
    if (pageCount() == 0) return;
    target_ = std::clamp(page, 0, pageCount() - 1);
    onPageChanging.Invoke(target_);
    // Ends the scroll view's own motion so that it does not compete with the easing.
    if (ScrollRect* s = scroll()) s->StopMovement();
    if (!immediate) {
        moving_ = true;
        return;
    }
    moving_ = false;
    Place(-static_cast<float>(target_) * pageWidth());
    onPageChanged.Invoke(target_);
}

void HorizontalScrollSnap::Place(float x) {
    RectTransform* content = scroll() ? scroll()->content() : nullptr;
    if (content) content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

void HorizontalScrollSnap::LateUpdate() {
    ScrollRect* s = scroll();
    if (!moving_ || !s || !s->content()) return;
    // Worked out anew each frame, so a change of view width during the move is followed.
    float goal = -static_cast<float>(target_) * pageWidth();
    // Covers a share of the remaining distance: speed 7.5 and a frame of 0.02 s give 15%. Unscaled
    // time keeps it moving while the game is paused.
    float x =
        Mathf::Lerp(s->content()->anchoredPosition().x, goal, transitionSpeed * Time::unscaledDeltaTime());
    // Easing only approaches the goal, so the last half unit is jumped to end the move.
    if (std::fabs(goal - x) < 0.5f) {
        x = goal;
        moving_ = false;
    }
    Place(x);
    if (!moving_) onPageChanged.Invoke(target_);
}

// A move interrupted here raises no changed event.
void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) { moving_ = false; }

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) { ChangePage(currentPage(), false); }

void HorizontalScrollSnap::Fields(FieldVisitor& v) {
    v.Field("startPage", startPage);
    v.Field("transitionSpeed", transitionSpeed);
    v.Field("onPageChanging", onPageChanging);
    v.Field("onPageChanged", onPageChanged);
}

}  // namespace engine
