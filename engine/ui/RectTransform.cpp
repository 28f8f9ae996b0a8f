/*
 * Computes rectangles from anchors, pivot and size delta, and keeps children in place when these
 * or the parent change. The anchored position is derived on demand from the local position and the
 * parent's rectangle, so it would drift whenever that rectangle changes. ChangeRect and the two
 * reparenting hooks therefore record anchored positions beforehand and write them back afterwards.
 * Rectangle changes finish by marking the layout for a rebuild.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/CachedCast.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

Vector2 LerpXY(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

struct KeptChild {
    RectTransform* child;
    Vector2 anchoredPosition;
};

// Children always follow a change of their parent's rectangle; grandchildren only through
// children whose size stretches with it.
void CollectKept(const RectTransform* parent, std::vector<KeptChild>& out) {
    for (Transform* t : parent->children()) {
        auto* child = CachedCast<RectTransform>(t);
        if (!child) continue;
        out.push_back({child, child->anchoredPosition()});
        if (child->anchorMin() != child->anchorMax()) CollectKept(child, out);
    }
}

}  // namespace

RectTransform* RectTransform::parentRectTransform() const { return CachedCast<RectTransform>(parent()); }

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect();
}

// The result is in local space with the pivot at the origin. A parent 200 wide, anchors 0.25 to
// 0.75 and a size delta of 20 give 100 + 20 = 120, and a pivot of 0.5 puts the left side at -60.
// The parent's size is worked out the same way, so the cost grows with the depth.
Rect RectTransform::rect() const {
    Vector2 parentSize = parentRect().size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

// The point in the parent's space from which the anchored position is measured. The pivot chooses
// it between the anchors: anchors 0 and 1 with pivot 0.5 give the parent's middle.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    Vector2 anchor = LerpXY(anchorMin_, anchorMax_, pivot_);
    return pr.min() + Vector2::Scale(pr.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 p = AnchorReference() + v;
    Vector3 local = localPosition();
    SetLocalPosition({p.x, p.y, local.z});
}

// Offsets measure each corner from its own anchor. An anchored position of 10, a size delta of 40
// and a pivot of 0.5 give -10 here and 30 for offsetMax.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Member changes that affect the rectangle go through here. The positions must be collected before
// change() runs, since afterwards anchoredPosition() would already measure against the new
// rectangle.
template <typename Fn>
void RectTransform::ChangeRect(Fn&& change) {
    Vector2 own = anchoredPosition();
    std::vector<KeptChild> kept;
    CollectKept(this, kept);
    change();
    PoseChanged();
    SetAnchoredPosition(own);
    for (const KeptChild& k : kept) k.child->SetAnchoredPosition(k.anchoredPosition);
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // An equal value returns without walking the children or marking the layout; the setters below
    // do the same.
    if (v != anchorMin_) ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v != anchorMax_) ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != anchorMin_ || max != anchorMax_)
        ChangeRect([&] {
            anchorMin_ = min;
            anchorMax_ = max;
        });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v != pivot_) ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != sizeDelta_) ChangeRect([&] { sizeDelta_ = v; });
}

// Moves the lower left corner and holds the upper right one. From offsets -10 and 30 with pivot
// 0.5, setting 0 moves the position from 10 to 15 and cuts the size delta from 40 to 30, so
// offsetMax stays 15 + 15 = 30.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    // The lower left corner is held this time, so the position moves by the pivot's share: growing
    // by 10 with pivot 0.5 shifts it by 5.
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = parentRect().size();
    Vector2 delta = sizeDelta_;
    // The part of the size that the anchors already supply. With a parent of 200 and anchors 0 and
    // 1, a wanted size of 150 needs a delta of 150 - 200 = -50.
    float stretch =
        i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y);
    (i == 0 ? delta.x : delta.y) = size - stretch;
    SetSizeDelta(delta);
}

// Joins both anchors at the given edge and leaves the other axis as it was. The inset counts
// inward: inset 10, size 40 and pivot 0.5 give 10 + 20 = 30 from the left, but -10 - 20 = -30 from
// the right or top.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, position = anchoredPosition();
    // The references select one axis of local copies, so the members stay untouched until the
    // comparison below has shown a difference.
    float& minA = vertical ? min.y : min.x;
    float& maxA = vertical ? max.y : max.x;
    float& deltaA = vertical ? delta.y : delta.x;
    float& posA = vertical ? position.y : position.x;
    float pivotA = vertical ? pivot_.y : pivot_.x;
    minA = anchor;
    maxA = anchor;
    deltaA = size;
    posA = fromEnd ? -inset - size * (1.0f - pivotA) : inset + size * pivotA;
    // Layout groups place every child on each rebuild; a child already in place is left alone.
    if (min != anchorMin_ || max != anchorMax_ || delta != sizeDelta_)
        ChangeRect([&] {
            anchorMin_ = min;
            anchorMax_ = max;
            sizeDelta_ = delta;
        });
    // Comes after ChangeRect, which puts the old anchored position back.
    if (position != anchoredPosition()) SetAnchoredPosition(position);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    // Both offsets at zero force the size delta and the anchored position to zero, so the
    // rectangle matches the parent's.
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    // The order is lower left, upper left, upper right, lower right.
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

// An upright box around the corners, so it outgrows a rotated rectangle: a square of 100 turned by
// 45 degrees about z gives about 141 each way.
Rect RectTransform::worldRect() const {
    auto corners = GetWorldCorners();
    Vector3 lo = corners[0], hi = corners[0];
    for (const Vector3& c : corners) {
        lo = Vector3::Min(lo, c);
        hi = Vector3::Max(hi, c);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Treats the screen point as a line along z and finds where it crosses the rectangle's local plane
// z = 0. On failure, local is left unwritten.
bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    Vector3 a = InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    Vector3 b = InverseTransformPoint({screenPoint.x, screenPoint.y, 1});
    Vector3 dir = b - a;
    // Dividing by a z this small would be useless. Such a line counts as a hit only if it lies
    // within 0.001 of the plane or has shrunk to almost no length.
    if (std::fabs(dir.z) < 1e-6f) {
        // Seen edge-on (or flattened to zero depth): the plane is the point's own plane.
        if (std::fabs(a.z) > 1e-3f && dir.sqrMagnitude() > 1e-12f) return false;
        local = {a.x, a.y};
        return true;
    }
    // Walks along the line until z is zero: a.z = 2 and dir.z = 0.5 give a factor of -4.
    Vector3 hit = a + dir * (-a.z / dir.z);
    local = {hit.x, hit.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && rect().Contains(local);
}

void RectTransform::Fields(FieldVisitor& v) {
    // The visitor works on copies, so values read in can be applied through the setters, which
    // look after children and layout.
    Vector2 min = anchorMin_, max = anchorMax_, pivot = pivot_, size = sizeDelta_,
            position = anchoredPosition();
    float z = localPosition().z;
    Vector3 rotation = localEulerAngles();
    Vector3 scale = localScale();
    // Rectangle changes keep the anchored position, so only a new one needs setting; an unchanged
    // rotation is not turned back into a quaternion.
    const Vector2 keptPosition = position;
    const Vector3 keptRotation = rotation;
    v.Field("anchorMin", min);
    v.Field("anchorMax", max);
    v.Field("pivot", pivot);
    v.Field("sizeDelta", size);
    v.Field("anchoredPosition", position);
    v.Field("z", z);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
    if (!v.reading()) return;
    SetAnchors(min, max);
    SetPivot(pivot);
    SetSizeDelta(size);
    if (position != keptPosition) SetAnchoredPosition(position);
    // x and y are fetched afresh because the calls above may have moved them; only z is replaced.
    SetLocalPosition({localPosition().x, localPosition().y, z});
    if (rotation != keptRotation) SetLocalEulerAngles(rotation);
    SetLocalScale(scale);
}

void RectTransform::MarkLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnEnable() {
    // The parent is marked because its group gains a child to arrange; OnDisable does the same for
    // the loss.
    if (RectTransform* p = parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void RectTransform::OnDisable() {
    if (RectTransform* p = parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

// Removes a waiting mark for this rectangle, if there is one.
void RectTransform::OnDestroy() { LayoutRebuilder::Forget(this); }

// Runs while the old parent is still attached, since the anchored positions can only be measured
// against its rectangle. OnParentChanged consumes what is stored here.
void RectTransform::OnParentChanging(bool worldPositionStays) {
    oldParent_ = parentRectTransform();
    std::vector<KeptChild> kept;
    CollectKept(this, kept);
    keptChildren_.clear();
    for (const KeptChild& k : kept) keptChildren_.emplace_back(k.child, k.anchoredPosition);
    // If the world position is to stay, this rectangle's own anchored position is not restored,
    // though those of its children still are.
    keepAnchoredPosition_ = !worldPositionStays;
    if (keepAnchoredPosition_) keptAnchoredPosition_ = anchoredPosition();
}

void RectTransform::OnParentChanged() {
    // The same anchored position is now measured from the new parent's anchors.
    if (keepAnchoredPosition_) SetAnchoredPosition(keptAnchoredPosition_);
    keepAnchoredPosition_ = false;
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    kept.swap(keptChildren_);
    for (const auto& [child, anchored] : kept) child->SetAnchoredPosition(anchored);
    // The group left behind has to close the gap, so the old parent is marked separately; the mark
    // at the end covers the new side.
    if (RectTransform* old = oldParent_.get(); old && !old->destroyRequested())
        LayoutRebuilder::MarkLayoutForRebuild(old);
    oldParent_.Reset();
    MarkLayoutDirty();
}

}  // namespace engine
