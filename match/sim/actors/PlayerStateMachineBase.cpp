/*
 * Gives the players' state behaviours access to their actor and moves that actor along with the
 * animation's root. Binding stores a plain actor pointer, and the accessors reach the model,
 * fielder, runner and animation through it, giving null while nothing is bound. The constructor
 * and AddHash turn state paths into the hashes that subclasses compare with the playing state. The
 * placement steps read the animator's root pose and write it to the model or to the animator's own
 * object.
 */
#include "match/sim/actors/PlayerStateMachineBase.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/core/CalculateUtility.h"

namespace Zelt::Mechanism {
namespace {

// One counter per thread: a hand-over on another thread does not show here, so a saved count has
// to be compared on the thread that read it.
thread_local uint64_t handOvers = 0;

}  // namespace

void PlayerStateMachineBase::Initialize(Actor* actor) {
    _actor = actor;
    ++handOvers;
}

// Sets the pointers directly instead of calling Initialize, so that the counter is touched once:
// three behaviours add 3, an empty span adds nothing. The entries must not be null.
void PlayerStateMachineBase::HandOver(std::span<PlayerStateMachineBase* const> behaviours, Actor* actor) {
    for (PlayerStateMachineBase* behaviour : behaviours) behaviour->_actor = actor;
    handOvers += behaviours.size();
}

uint64_t PlayerStateMachineBase::HandOvers() { return handOvers; }

// m_nStateMachineHash is declared before names_ and so is initialized first, while hashPath still
// holds its text; with the declarations swapped, the hash would be taken from a moved-from string.
PlayerStateMachineBase::PlayerStateMachineBase(std::string hashPath)
    : m_nStateMachineHash(engine::Animator::StringToHash(hashPath)),
      names_(std::make_shared<Names>(Names{std::move(hashPath), {}})) {}

const std::string& PlayerStateMachineBase::hashPath() const {
    static const std::string none;
    return names_ ? names_->path : none;
}

const std::map<int, std::string>& PlayerStateMachineBase::nameTable() const {
    static const std::map<int, std::string> none;
    return names_ ? names_->table : none;
}

std::string PlayerStateMachineBase::GetHashPath(std::string_view szPath) const {
    return fmt::format("{0}.{1}", hashPath(), szPath);
}

int PlayerStateMachineBase::AddHash(std::string_view name, bool bReg) {
    const int hash = engine::Animator::StringToHash(GetHashPath(name));
    if (!bReg) return hash;
    // Copies made before this point keep their own null; those made later share the table, so a
    // name added through one shows in all of them.
    if (!names_) names_ = std::make_shared<Names>();
    names_->table.try_emplace(hash, name);
    return hash;
}

std::string PlayerStateMachineBase::FindHash(int stateHash) const {
    const std::map<int, std::string>& table = nameTable();
    auto it = table.find(stateHash);
    return it == table.end() ? std::string() : it->second;
}

void PlayerStateMachineBase::SetActive(bool active) {
    if (_actor) _actor->SetActive(active);
}

// Stricter than modelObject: the model must also report itself valid.
ActorObject* PlayerStateMachineBase::model() const {
    return _actor && _actor->model && _actor->model->isValid() ? _actor->model.get() : nullptr;
}
IFielder* PlayerStateMachineBase::dPlayer() const { return _actor ? _actor->dPlayer.get() : nullptr; }
RunnerAI* PlayerStateMachineBase::aiRunner() const { return _actor ? _actor->aiRunner.get() : nullptr; }
ActorAnimation* PlayerStateMachineBase::actorAnim() const {
    return _actor ? _actor->actorAnim.get() : nullptr;
}
ActorGraphic* PlayerStateMachineBase::actorGraphic() const { return _actor ? _actor->actorGraphic : nullptr; }

void PlayerStateMachineBase::MoveControllerToRoot(engine::Animator& animator) {
    animator.transform()->SetPosition(animator.rootPosition());
}

engine::GameObject* PlayerStateMachineBase::modelObject() const {
    return _actor && _actor->model ? _actor->model->gameObject.get() : nullptr;
}

void PlayerStateMachineBase::FollowRootPosition(engine::Animator& animator) const {
    if (engine::GameObject* go = modelObject()) {
        _actor->model->SetPosition(*go, animator.rootPosition());
    } else {
        MoveControllerToRoot(animator);
    }
}

void PlayerStateMachineBase::FollowRootPositionRotation(engine::Animator& animator) const {
    if (engine::GameObject* go = modelObject()) {
        go->transform()->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
    } else {
        MoveControllerToRoot(animator);
    }
}

void PlayerStateMachineBase::FollowRootPositionRotation(engine::Animator& animator, ActorObject& model) {
    model.gameObject->transform()->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
}

void PlayerStateMachineBase::FollowRootRotation(engine::Animator& animator) const {
    if (engine::GameObject* go = modelObject()) go->transform()->SetRotation(animator.rootRotation());
}

bool PlayerStateMachineBase::isLeftHand() const { return _actor && _actor->isLeftHand; }

void PlayerStateMachineBase::Turn(engine::Animator& animator, float a) {
    engine::Transform* t = animator.transform();
    t->LookAt(t->position() + CalculateUtility::RotateVectorToAngle(t->forward(), a));
}

// With the object at x 10, the root at 10.5 and rootBefore 0.2, the player moves to 10.3. Since
// rootBefore is then zero, a second call without taking it anew moves him by the full remaining
// offset.
void PlayerStateMachineBase::RootOffsetStep(engine::Animator& animator, engine::Vector3& rootBefore) const {
    engine::Transform* t = animator.transform();
    const engine::Vector3 d = animator.rootPosition() - t->position();
    const engine::Vector3 target = t->position() + (d - rootBefore);
    if (ActorObject* m = model()) {
        m->SetPosition(target, true);
    } else {
        t->SetPosition(target);
    }
    rootBefore = engine::Vector3::zero();
}

void PlayerStateMachineBase::HorizontalStep(engine::Animator& animator) const {
    ActorObject* m = model();
    if (!m) return;
    const engine::Vector3 step = animator.deltaPosition();
    m->SetPosition(m->GetPlayerPos_YZero() + engine::Vector3{step.x, 0.0f, step.z}, true);
}

}  // namespace Zelt::Mechanism
