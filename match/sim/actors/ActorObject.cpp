/*
 * Binds a character's scene object and the named bones of its rig to handles, then answers
 * positions from them and moves the root. Setting fills the handles; queries and placements look
 * them up on each call and give zero or do nothing when one is empty. Root placements all end in
 * the SetPosition that takes the object, which refuses non-finite values and holds a minimum
 * height. Binding and dropping draw a new stamp from a counter shared by all instances, so users
 * of the handles can tell that they changed.
 */
#include "match/sim/actors/ActorObject.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/SameBits.h"
#include "engine/Transform.h"
#include "engine/animation/HeadLookAt.h"
#include "foundation/Debug.h"

namespace Zelt::Mechanism {
namespace {

constexpr float kMinHeight = 0.0001f;

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// While an object is held, a later call works on that one and not on go, which then only has to be
// non-null. Changing to another character therefore needs Remove first.
void ActorObject::Setting(engine::GameObject* go, bool leftHand) {
    if (!go) return;
    // Set ahead of both branches, since BindBones picks the hand and bat names from it.
    isLeftHand = leftHand;
    if (gameObject) {
        gameObject->SetActive(true);
        // The model goes on to the player's other roles, which may throw or bat with the other hand.
        if (rootDummy && leftHand != bonesLeftHand) {
            BindBones(rootDummy.get(), true);
            bonesLeftHand = leftHand;
            bindStamp_ = ++lastBind_;
        }
        return;
    }
    gameObject = go;
    go->SetActive(true);
    rootDummy = FindChild(go, "Root_Dummy");
    downsideFX = FindChild(go, "FX_Point");
    // FindChild accepts a null target, so a rig without "FX_Point" simply leaves upsideFX empty;
    // the projector below works the same way.
    upsideFX = FindChild(downsideFX.get(), "FX_Head");
    etcUnits = FindChild(go, "ETCActiveUnits");
    projectorRoot = FindChild(etcUnits.get(), "Projector");
    if (rootDummy) BindBones(rootDummy.get(), false);
    bonesLeftHand = leftHand;
    NewHeadLookComponent = go->GetComponent<engine::HeadLookAt>();
    if (NewHeadLookComponent) NewHeadLookComponent->SetEnabled(false);
    bindStamp_ = ++lastBind_;
}

// Walks the tree depth first and assigns a handle whenever a name matches, so with duplicate names
// the last one met wins.
void ActorObject::BindBones(engine::GameObject* node, bool handsOnly) {
    using namespace std::string_view_literals;
    const std::string_view throwName = isLeftHand ? "L_Hand_throw"sv : "R_Hand_throw"sv;
    const std::string_view gloveName = isLeftHand ? "R_Hand_catch"sv : "L_Hand_catch"sv;
    const std::string_view batName = isLeftHand ? "Bip001 Prop1"sv : "Bip001 Prop2"sv;
    // The walk moves nothing, so the children are read where they stand.
    for (engine::Transform* bone : node->transform()->children()) {
        engine::GameObject* child = bone->gameObject();
        // An inactive node hides its whole subtree too, because the recursive call at the end of
        // the loop is skipped with it.
        if (!child->activeSelf()) continue;
        const std::string_view name = child->name();
        if (name == throwName) {
            throwHand = child;
        } else if (name == gloveName) {
            glove = child;
        } else if (name == batName) {
            bat = child;
        } else if (!handsOnly) {
            if (name == "Bip001 Pelvis") {
                footStep_byPelvis = child;
                body = child;
            } else if (name == "Bip001 Neck") {
                neck = child;
            } else if (name == "Bip001 L Foot") {
                leftFoot = child;
            } else if (name == "Bip001 R Foot") {
                rightFoot = child;
            }
        }
        // Runs for matched nodes as well, so bones that hang below the pelvis or a hand are still
        // found.
        BindBones(child, handsOnly);
    }
}

void ActorObject::Remove() {
    gameObject.Reset();
    rootDummy.Reset();
    footStep_byPelvis.Reset();
    throwHand.Reset();
    body.Reset();
    glove.Reset();
    NewHeadLookComponent.Reset();
    bindStamp_ = ++lastBind_;
}

// Looks one level deep, returns the first match and, unlike BindBones, also finds inactive
// children.
engine::GameObject* ActorObject::FindChild(engine::GameObject* target, std::string_view name) {
    if (!target) return nullptr;
    for (engine::Transform* t : target->transform()->children())
        if (t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
}

// The flag is not cleared by Setting or Remove, so one instance logs at most one bad position in
// its lifetime.
void ActorObject::RefusePosition(engine::Vector3 pos) {
    if (!positionErrorLogged) Debug::LogFormat("Position Error : {{{0}, {1}, {2}}}", pos.x, pos.y, pos.z);
    positionErrorLogged = true;
}

void ActorObject::SetPosition(engine::Vector3 pos, bool) {
    if (engine::GameObject* go = gameObject.get()) return SetPosition(*go, pos);
    // With nothing bound there is nothing to move, but a bad position is still reported.
    if (!IsFinite(pos)) RefusePosition(pos);
}

void ActorObject::SetPosition(engine::GameObject& go, engine::Vector3 pos) {
    // Has to come before the clamp: std::max(kMinHeight, NaN) yields kMinHeight, so a NaN height
    // would otherwise pass unnoticed. A refused position leaves the root where it was.
    if (!IsFinite(pos)) return RefusePosition(pos);
    go.transform()->SetPosition({pos.x, std::max(kMinHeight, pos.y), pos.z});
}

// A zero result may be a real position at the origin or the lack of an object; isValid() tells
// them apart.
engine::Vector3 ActorObject::GetPosition() const {
    const engine::GameObject* go = gameObject.get();
    return go ? go->transform()->position() : engine::Vector3{};
}

engine::Vector3 ActorObject::GetPlayerPos_YZero() const {
    engine::Vector3 p = GetPosition();
    p.y = 0;
    return p;
}

engine::Vector3 ActorObject::GetFootStepPos() const {
    const engine::GameObject* pelvis = footStep_byPelvis.get();
    return pelvis ? pelvis->transform()->position() : engine::Vector3{};
}

engine::Transform* ActorObject::FootStepTransform() const {
    engine::GameObject* pelvis = footStep_byPelvis.get();
    return pelvis ? pelvis->transform() : nullptr;
}

engine::Vector3 ActorObject::GetFootStepPos_YZero() const {
    engine::Vector3 p = GetFootStepPos();
    p.y = 0;
    return p;
}

void ActorObject::SetRotation(engine::Quaternion rotation) {
    if (engine::GameObject* go = gameObject.get()) go->transform()->SetRotation(rotation);
}

void ActorObject::SetRotation(engine::Vector3 eulerAngles) {
    if (engine::GameObject* go = gameObject.get()) go->transform()->SetEulerAngles(eulerAngles);
}

void ActorObject::LookAt(engine::Vector3 point) {
    engine::GameObject* go = gameObject.get();
    if (!go) return;
    engine::Transform* t = go->transform();
    // Taking the root's own height keeps the turn free of pitch: from (0, 0.0001, 0), the point
    // (3, 5, 4) becomes the target (3, 0.0001, 4).
    const engine::Vector3 target{point.x, t->position().y, point.z};
    // Turned to this point and not moved since (no two transforms share a stamp): the turn would
    // give the same rotation from the same position, which the transform holds already.
    if (lookedAtStamp_ != 0 && t->poseStamp() == lookedAtStamp_ && engine::SameBits(target, lookedAt_))
        return;
    t->LookAt(target);
    t->position();  // the stamp holds for a pose once it has been read
    lookedAtStamp_ = t->poseStamp();
    // Kept with the flattened height, so a next call with (3, 9, 4) after (3, 5, 4) still counts
    // as the same target.
    lookedAt_ = target;
}

// Each resolves its child once: moving the body destroys no object.
void ActorObject::RepositionFootStep() {
    engine::Transform* pelvis = FootStepTransform();
    if (!pelvis) return;
    // Read before the root moves, because the pelvis is carried along with it. With the root at x
    // = 1 and the pelvis at x = 2, the root goes to 2 and pushes the pelvis to 3; zeroing its
    // local position afterwards takes out the offset that would count twice.
    const engine::Vector3 p = pelvis->position();
    SetPosition({p.x, 0.0f, p.z}, false);
    pelvis->SetLocalPosition({});
}

void ActorObject::RepositionRootDummy() {
    engine::GameObject* root = rootDummy.get();
    if (!root) return;
    // Unlike RepositionFootStep, this passes the height on: a dummy at y = 0.3 puts the root at
    // 0.3, and only heights below the minimum are raised.
    SetPosition(root->transform()->position(), false);
    root->transform()->SetLocalPosition({});
}

}  // namespace Zelt::Mechanism
