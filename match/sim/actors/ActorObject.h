#pragma once
#include <atomic>
#include <cstdint>
#include <string_view>

#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;
class HeadLookAt;
class Transform;
}  // namespace engine

namespace Zelt::Mechanism {

// The scene side of an actor: the character's root object and the named nodes of its rig. Every
// query answers the zero vector and every placement does nothing while no object is bound.
class ActorObject {
  public:
    // Binds the character: its direct children "Root_Dummy", "FX_Point" (with "FX_Head") and
    // "ETCActiveUnits" (with "Projector"), then the bones below the root dummy by name, the
    // hand nodes by handedness, and its head look-at. An object already bound is only shown again,
    // its hand nodes bound again when the hand differs from the one they were bound for.
    void Setting(engine::GameObject* go, bool leftHand);
    // Forgets the root, the root dummy, the pelvis, the hands, the body and the head look.
    void Remove();
    // The direct child of target with that name, or null.
    static engine::GameObject* FindChild(engine::GameObject* target, std::string_view name);

    // Places the root at (x, max(0.0001, y), z); a position with a component that is not finite
    // is refused and logged once. bForce has no effect.
    void SetPosition(engine::Vector3 pos, bool bForce);
    // The same for a caller that has looked up the root already: go is this model's object.
    void SetPosition(engine::GameObject& go, engine::Vector3 pos);
    engine::Vector3 GetPosition() const;
    engine::Vector3 GetPlayerPos_YZero() const;
    // The pelvis's world position (the standing point); zero without a pelvis.
    engine::Vector3 GetFootStepPos() const;
    engine::Vector3 GetFootStepPos_YZero() const;
    // The pelvis's transform, null without a pelvis.
    engine::Transform* FootStepTransform() const;
    void SetRotation(engine::Quaternion rotation);
    void SetRotation(engine::Vector3 eulerAngles);
    // Turns the root about the vertical axis to face the point.
    void LookAt(engine::Vector3 point);
    // Moves the root under the pelvis (height 0.0001) and zeroes the pelvis's local position.
    void RepositionFootStep();
    // Moves the root to the root dummy and zeroes the dummy's local position.
    void RepositionRootDummy();
    void UpdateObject() {}

    bool isValid() const { return static_cast<bool>(gameObject); }
    // Renewed whenever the handles below are bound or dropped; no two bindings share one.
    std::uint64_t bindStamp() const { return bindStamp_; }

    // Bound by Setting and dropped by Remove, which renew bindStamp(): set them only through those.
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<engine::GameObject> rootDummy;
    engine::Handle<engine::GameObject> footStep_byPelvis;
    engine::Handle<engine::GameObject> throwHand;
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::GameObject> neck;
    engine::Handle<engine::GameObject> glove;
    engine::Handle<engine::GameObject> downsideFX;
    engine::Handle<engine::GameObject> upsideFX;
    engine::Handle<engine::GameObject> bat;
    engine::Handle<engine::GameObject> leftFoot;
    engine::Handle<engine::GameObject> rightFoot;
    engine::Handle<engine::GameObject> etcUnits;
    engine::Handle<engine::GameObject> projectorRoot;
    // Switched off at binding; the fielder's head-look acts drive it.
    engine::Handle<engine::HeadLookAt> NewHeadLookComponent;
    bool isLeftHand = false;

  private:
    // Logs, once, a position with a component that is not finite.
    void RefusePosition(engine::Vector3 pos);
    // Every bone below node, or only the hand nodes.
    void BindBones(engine::GameObject* node, bool handsOnly);
    bool positionErrorLogged = false;
    // The root's pose stamp right after the last LookAt, and the point it turned to.
    std::uint64_t lookedAtStamp_ = 0;
    engine::Vector3 lookedAt_{};
    bool bonesLeftHand = false;  // the hand the hand nodes were bound for
    static inline std::atomic<std::uint64_t> lastBind_ = 0;
    std::uint64_t bindStamp_ = ++lastBind_;
};

}  // namespace Zelt::Mechanism
