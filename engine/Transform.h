#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"

namespace engine {

// Position, rotation and scale of a scene object relative to its parent, and its place among its
// siblings. World position and rotation are derived from the parent chain when first asked and
// kept until a local pose or a parent on the chain changes.
class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, q); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, s); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // Inline while kept, and for a root, whose world pose is its local one: poses are read far
    // more often than they change, mostly on roots. A root keeps nothing; its stamp is renewed at
    // each change instead.
    Vector3 position() const {
        if (!parent_) return localPosition_;
        return (kept_ & kPositionKept) ? worldPosition_ : DerivePosition();
    }
    // A root's world pose is set as its local one, inline: the players' roots are set every step.
    void SetPosition(Vector3 world) {
        if (parent_) {
            SetPositionBelow(world);
        } else {
            SetLocalPosition(world);
        }
    }
    Quaternion rotation() const {
        if (!parent_) return localRotation_;
        return (kept_ & kRotationKept) ? worldRotation_ : DeriveRotation();
    }
    void SetRotation(Quaternion world) {
        if (parent_) {
            SetRotationBelow(world);
        } else {
            SetLocalRotation(world);
        }
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }
    // Turns forward toward the point, with up as close to worldUp as it can be.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Reparents; with worldPositionStays the world pose is kept, else the local pose. A null parent
    // makes it a root. A parent below this object is refused.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names "a/b/c" below this object; inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    const std::vector<Transform*>& children() const { return children_; }

    // Counts changes of any transform's local pose on this thread (and of layout rectangles): world poses
    // derived from the tree are kept while it and World::hierarchyVersion stay the same.
    static std::uint64_t poseVersion() { return poseVersion_; }
    // Read after position() or rotation(): while it stays the same, so does the world pose. It changes
    // when this transform's local pose, a parent's on its chain or its place in the tree changes, and
    // no two transforms of a thread ever share one.
    std::uint64_t poseStamp() const { return poseStamp_; }
    // Renewed when this transform's local position, rotation, scale or parent changes, from the same
    // growing count: a chain of parents whose newest stamp is still the same has kept its local poses.
    std::uint64_t localStamp() const { return localStamp_; }

  protected:
    static void PoseChanged() { ++poseVersion_; }
    // Hooks for derived transforms (layout rectangles): just before the parent changes, with the
    // SetParent mode, and once it has changed.
    virtual void OnParentChanging(bool /*worldPositionStays*/) {}
    virtual void OnParentChanged() {}

  private:
    friend class GameObject;
    friend class World;
    // SetParent without waking or putting to sleep what the move activates or deactivates.
    void Reparent(Transform* parent, bool worldPositionStays);
    // Leaves the parent as the object is destroyed. Its components are torn down already, so
    // nothing wakes or sleeps; a parent that is destroyed with it is not told either.
    void LeaveParentForDestroy(bool parentGoesToo);
    void RemoveFromParentList();
    template <typename V>
    void Assign(V& field, const V& value) {
        if (field == value) return;
        field = value;
        localStamp_ = ++lastStamp_;
        if (!parent_) poseStamp_ = localStamp_;
        ForgetWorldPose();
        PoseChanged();
    }
    // Drops the kept world pose here and below. Every parent of a transform that keeps anything is
    // marked as keeping something below, so the walk goes only where something is kept.
    void ForgetWorldPose() {
        if (Keeps()) ForgetKeptPose();
    }
    void ForgetKeptPose();
    // The point this transform takes `local` to in its parent's frame.
    Vector3 Step(Vector3 local) const {
        return localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    }
    void SetPositionBelow(Vector3 world);
    void SetRotationBelow(Quaternion world);
    Vector3 DerivePosition() const;
    Quaternion DeriveRotation() const;
    void MarkKeptBelow() const;
    bool Keeps() const { return kept_ != 0; }
    static inline thread_local std::uint64_t poseVersion_ = 0;
    static inline thread_local std::uint64_t lastStamp_ = 0;
    std::uint64_t poseStamp_ = ++lastStamp_;
    // Renewed whenever the local pose or the parent changes: a position kept in the root's frame
    // holds while no transform between here and the root has a stamp newer than it.
    std::uint64_t localStamp_ = ++lastStamp_;
    mutable std::uint64_t rootLocalAt_ = 0;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    // The position in the root's frame as the chain below the root takes it there: it holds while
    // only the root moves, as a running player's root does over his still bones.
    mutable Vector3 rootLocal_{};
    // The root it was kept under: a transform between that became a root leaves no newer stamp on
    // the chain.
    mutable const Transform* rootLocalOf_ = nullptr;
    // What is kept, in one byte: the forgetting walk tests every child of a parent it passes.
    static constexpr std::uint8_t kPositionKept = 1;
    static constexpr std::uint8_t kRotationKept = 2;
    // A transform below keeps a world pose derived from this one.
    static constexpr std::uint8_t kBelowKept = 4;
    mutable std::uint8_t kept_ = 0;
};

}  // namespace engine
