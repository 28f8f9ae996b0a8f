#include "ui/UnitScrollSnap.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Unit {

void UnitScrollSnap::Init() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect || !scrollRect->content()) return;
    engine::RectTransform* content = scrollRect->content();
    int n = content->childCount();
    if (n == 0) return;
    childs.clear();
    for (int i = 0; i < n; ++i)
        childs.emplace_back(dynamic_cast<engine::RectTransform*>(content->GetChild(i)));
    distances.assign(static_cast<size_t>(n), 0.0f);
    distReposition.assign(static_cast<size_t>(n), 0.0f);
    MeasureSpacing();
    onCentering.Invoke(0);
    onCenter.Invoke(0);
    mInit = true;
}

void UnitScrollSnap::MeasureSpacing() {
    if (childs.size() < 2 || distOnChild != 0 || !childs[0] || !childs[1]) return;
    distOnChild =
        static_cast<int>(std::fabs(childs[1]->anchoredPosition().x - childs[0]->anchoredPosition().x));
}

void UnitScrollSnap::Move(int index) {
    if (childs.empty()) return;
    mSendMsg = false;
    mUpdate = true;
    nearestIndex_ = index % static_cast<int>(childs.size());
}

void UnitScrollSnap::Next() { Move(centerIndex_ + 1); }

void UnitScrollSnap::Prev() {
    int index = centerIndex_ - 1;
    if (index < 0) index += static_cast<int>(childs.size());
    Move(index);
}

void UnitScrollSnap::Update() {
    if (!mInit || !mUpdate || !scrollRect || !centerObject) return;
    MeasureSpacing();
    if (distOnChild <= 0) return;
    int oldCenter = centerIndex_;
    float centre = centerObject->position().x;
    int nearest = 0;
    for (size_t i = 0; i < childs.size(); ++i) {
        distReposition[i] = childs[i] ? centre - childs[i]->position().x : 0.0f;
        distances[i] = std::fabs(distReposition[i]);
        if (distances[i] < distances[static_cast<size_t>(nearest)]) nearest = static_cast<int>(i);
    }
    centerIndex_ = nearest;
    if (mMove && std::fabs(scrollRect->velocity().x) <= 10.0f && nearestIndex_ < 0) {
        scrollRect->StopMovement();
        nearestIndex_ = nearest;
    }
    if (!mDrag && nearestIndex_ >= 0 && childs[static_cast<size_t>(nearestIndex_)])
        SnapTo(-childs[static_cast<size_t>(nearestIndex_)]->anchoredPosition().x);
    if (!mSendMsg && centerIndex_ != oldCenter) onCentering.Invoke(centerIndex_);
    if (loop) Wrap();
}

void UnitScrollSnap::SnapTo(float target) {
    engine::RectTransform* content = scrollRect->content();
    if (!content) return;
    float x = engine::Mathf::Lerp(content->anchoredPosition().x, target, speed * engine::Time::deltaTime());
    if (!mSendMsg && std::fabs(target - x) <= 1.0f) {
        mMove = false;
        mSendMsg = true;
        mUpdate = false;
        centerIndex_ = nearestIndex_;
        nearestIndex_ = -1;
        onCenter.Invoke(centerIndex_);
        x = target;
    }
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
}

void UnitScrollSnap::Wrap() {
    float d = static_cast<float>(distOnChild);
    float span = d * static_cast<float>(childs.size());
    for (size_t i = 0; i < childs.size(); ++i) {
        engine::RectTransform* child = childs[i].get();
        if (!child) continue;
        engine::Vector2 p = child->anchoredPosition();
        if (distReposition[i] > 2.0f * d) child->SetAnchoredPosition({p.x + span, p.y});
        if (distReposition[i] < -2.0f * d) child->SetAnchoredPosition({p.x - span, p.y});
    }
}

void UnitScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    mDrag = true;
    mSendMsg = false;
    mUpdate = true;
    onBeginDrag.Invoke();
}

void UnitScrollSnap::OnDrag(engine::PointerEventData&) { onDrag.Invoke(); }

void UnitScrollSnap::OnEndDrag(engine::PointerEventData&) {
    mMove = true;
    mDrag = false;
    onEndDrag.Invoke();
}

void UnitScrollSnap::Fields(engine::FieldVisitor& v) {
    v.Ref("scrollRect", scrollRect);
    v.Ref("centerObject", centerObject);
    v.Field("speed", speed);
    v.Field("initOnAwake", initOnAwake);
    v.Field("loop", loop);
    v.Field("distOnChild", distOnChild);
    v.Field("onCenter", onCenter);
    v.Field("onCentering", onCentering);
    v.Field("onBeginDrag", onBeginDrag);
    v.Field("onDrag", onDrag);
    v.Field("onEndDrag", onEndDrag);
}

}  // namespace Unit
