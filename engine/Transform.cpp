/*
 * Keeps a tree of local poses and derives world poses on demand. A derived pose is kept and its
 * ancestors are marked, so that a change above can find and forget it. Increasing stamps record
 * when local poses and parents changed, which lets a position reuse its earlier work. Changes of
 * parent go through Reparent or LeaveParentForDestroy, which update the sibling list, stamps, kept
 * poses and active state together.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Vector3 Transform::DerivePosition() const {
    if (parent_) {
        // The steps TransformPoint takes, all but the root's kept while none of them changed.
        const Transform* root = parent_;
        // Checks this transform and each ancestor below the root. The root's own stamp is left out
        // because its step is taken afresh at the end, so moving only the root costs one Step
        // however deep this transform lies.
        bool kept = localStamp_ <= rootLocalAt_;
        for (; root->parent_; root = root->parent_) kept = kept && root->localStamp_ <= rootLocalAt_;
        // The root is compared too: an ancestor that was detached and is now the root has a new
        // stamp that the walk did not look at.
        if (!kept || root != rootLocalOf_) {
            Vector3 p = localPosition_;
            for (const Transform* t = parent_; t != root; t = t->parent_) p = t->Step(p);
            rootLocal_ = p;
            rootLocalAt_ = lastStamp_;
            rootLocalOf_ = root;
        }
        worldPosition_ = root->Step(rootLocal_);
    } else {
        worldPosition_ = localPosition_;
    }
    kept_ |= kPositionKept;
    MarkKeptBelow();
    return worldPosition_;
}

void Transform::MarkKeptBelow() const {
    // The parents are only marked, not worked out: a change above must still reach this pose.
    for (Transform* t = parent_; t && !(t->kept_ & kBelowKept); t = t->parent_) t->kept_ |= kBelowKept;
}

// Needs a parent, as does SetRotationBelow; both read parent_ without a check.
void Transform::SetPositionBelow(Vector3 world) { SetLocalPosition(parent_->InverseTransformPoint(world)); }

Quaternion Transform::DeriveRotation() const {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    kept_ |= kRotationKept;
    MarkKeptBelow();
    return worldRotation_;
}

void Transform::ForgetKeptPose() {
    poseStamp_ = ++lastStamp_;
    // Read before kept_ is cleared. Without the mark no pose is kept further down, and the
    // children need no visit.
    const bool below = kept_ & kBelowKept;
    kept_ = 0;
    if (!below) return;
    for (Transform* child : children_)
        if (child->Keeps()) child->ForgetKeptPose();
}

void Transform::SetRotationBelow(Quaternion world) {
    SetLocalRotation(Quaternion::Inverse(parent_->rotation()) * world);
}

// Multiplied axis by axis up the tree, without regard to rotation: 2 under a parent of 3 gives 6.
// It is worked out anew on each call.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Step(local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost parent first, then at each level the position, the rotation and the
    // scale, in that order.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, which lets SetParent refuse itself as well as its
// descendants with one test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if (parent && parent->IsChildOf(this)) return false;
    // Taken before Reparent, which refreshes the active state; ActivationChanged needs the earlier
    // value.
    bool wasActive = gameObject()->activeInHierarchy();
    Reparent(parent, worldPositionStays);
    World::ActivationChanged(gameObject(), wasActive);
    return true;
}

void Transform::Reparent(Transform* parent, bool worldPositionStays) {
    // The world pose is only needed when it is to be kept.
    Vector3 worldPos = worldPositionStays ? position() : Vector3{};
    Quaternion worldRot = worldPositionStays ? rotation() : Quaternion{};
    Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3{};
    // Called while the old parent is still in place; OnParentChanged follows once the new pose is
    // settled.
    OnParentChanging(worldPositionStays);
    World::HierarchyChanged();
    const bool wasRoot = !parent_;
    RemoveFromParentList();
    parent_ = parent;
    // A new parent makes the kept root-local position wrong here and below, and the newer stamp
    // reveals that.
    localStamp_ = ++lastStamp_;
    // A root kept no pose whose forgetting would renew its stamp.
    if (wasRoot) poseStamp_ = localStamp_;
    if (parent_) {
        // Room for a few at the first: a parent of more than one mostly has several.
        if (parent_->children_.empty()) parent_->children_.reserve(4);
        parent_->children_.push_back(this);
    }
    ForgetWorldPose();
    if (GameObject* go = gameObject()) go->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent of 2 becomes local 3. Where the parent's scale is 0, the
        // world value itself is used as the local one.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        SetLocalScale(
            {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    OnParentChanged();
}

void Transform::RemoveFromParentList() {
    if (!parent_) return;
    // From the back: an object torn down with its parent goes last child first.
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base() lies one element further on, so it is advanced first to erase
    // the element that was found.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
}

void Transform::LeaveParentForDestroy(bool parentGoesToo) {
    if (!parent_) return;
    // When the parent is destroyed too, both parent callbacks are skipped, but the link and the
    // kept poses are still dropped.
    if (!parentGoesToo) OnParentChanging(false);
    World::HierarchyChanged();
    RemoveFromParentList();
    parent_ = nullptr;
    localStamp_ = ++lastStamp_;
    ForgetWorldPose();
    if (GameObject* go = gameObject()) go->RefreshActiveInHierarchy();
    if (!parentGoesToo) OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of that name is taken, with no going back: if two children are named "A"
        // and only the second has a "B", "A/B" finds nothing.
        for (Transform* child : current->children_) {
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        // Without the npos test, npos + 1 would wrap to 0 and the last name would be looked up
        // again below itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this transform and gives null, so callers handle ""
    // themselves.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after this transform is taken out: moving A to 1 in A, B, C gives B,
    // A, C. Indexes out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    World::HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent removes the child from children_.
    std::vector<Transform*> copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

}  // namespace engine
