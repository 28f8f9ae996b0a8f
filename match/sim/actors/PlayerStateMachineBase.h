#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Vector3.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "match/sim/core/CustomTimer.h"

namespace engine {
class GameObject;
}

namespace Zelt::Mechanism {

class Actor;
class ActorAnimation;
class ActorGraphic;
class ActorObject;
class IFielder;
class RunnerAI;

// The common base of the players' state behaviours: each serves the actor whose controller it
// belongs to, bound again every time that actor is shown. A behaviour knows the full path of the
// machine it sits on and tests the states it cares about by their full-path hashes, computed once
// in its constructor. The machine's path and the name table are shared by a behaviour's copies
// (an animator's behaviours are copies of its controller's).
class PlayerStateMachineBase : public engine::StateMachineBehaviour {
  public:
    PlayerStateMachineBase() = default;
    explicit PlayerStateMachineBase(std::string hashPath);

    // Binds the actor and counts the hand-over.
    void Initialize(Actor* actor);
    // Initialize for each of them, the hand-overs counted at once.
    static void HandOver(std::span<PlayerStateMachineBase* const> behaviours, Actor* actor);
    // The thread's count of Initialize calls on any behaviour: while it stands, no behaviour has
    // been handed another actor.
    static uint64_t HandOvers();

    // "{machine path}.{szPath}".
    std::string GetHashPath(std::string_view szPath) const;
    // The hash of GetHashPath(name); with bReg it is recorded in the name table once.
    int AddHash(std::string_view name, bool bReg);
    // The recorded name of a state hash; empty when unknown.
    std::string FindHash(int stateHash) const;
    bool IsEqualHash(std::string_view hash) const { return hashPath() == hash; }
    // Shows or hides the bound actor.
    void SetActive(bool active);

    Actor* actor() const { return _actor; }
    ActorObject* model() const;
    IFielder* dPlayer() const;
    RunnerAI* aiRunner() const;
    ActorAnimation* actorAnim() const;
    ActorGraphic* actorGraphic() const;
    const std::string& hashPath() const;
    const std::map<int, std::string>& nameTable() const;
    int stateMachineHash() const { return m_nStateMachineHash; }

  protected:
    // The root-follow steps. P: the model stands at the root position (NaN refused, at least
    // 0.0001 high). PR: the model's root object takes the root position and rotation as they are.
    // R: it takes only the root rotation. Without an actor model, P and PR move the animator's own
    // object to the root position, and R does nothing.
    void FollowRootPosition(engine::Animator& animator) const;
    void FollowRootPositionRotation(engine::Animator& animator) const;
    // PR for a caller that holds the model already.
    static void FollowRootPositionRotation(engine::Animator& animator, ActorObject& model);
    void FollowRootRotation(engine::Animator& animator) const;
    // The animator's object to its root position.
    static void MoveControllerToRoot(engine::Animator& animator);
    // The fielders' placements. Turn: the animator's object turns about the vertical by a degrees
    // (positive from +z towards -x). Offset step: the player moves by the root's change since
    // rootBefore (root position minus object position) was taken, which is then cleared.
    // Horizontal step: the model, at ground level, moves by the frame's root step without height.
    static void Turn(engine::Animator& animator, float a);
    void RootOffsetStep(engine::Animator& animator, engine::Vector3& rootBefore) const;
    void HorizontalStep(engine::Animator& animator) const;
    bool isLeftHand() const;

    template <typename Hashes>
    static bool Contains(const Hashes& hashes, int hash) {
        return std::find(std::begin(hashes), std::end(hashes), hash) != std::end(hashes);
    }

    Actor* _actor = nullptr;
    CustomTimer m_Timer;
    int m_nStateMachineHash = 0;

  private:
    // The model's live root object, or null: looked up once for a whole placement.
    engine::GameObject* modelObject() const;
    struct Names {
        std::string path;
        std::map<int, std::string> table;
    };
    // An animator sets its shelved behaviours back to their prototypes at every rebinding, and a
    // copy mostly holds its prototype's names already: assigning the same pointer is skipped, as it
    // would only move the reference count up and down again.
    struct SharedNames {
        std::shared_ptr<Names> ptr;
        SharedNames() = default;
        SharedNames(std::shared_ptr<Names> p) : ptr(std::move(p)) {}
        SharedNames(const SharedNames&) = default;
        SharedNames& operator=(const SharedNames& other) {
            if (ptr != other.ptr) ptr = other.ptr;
            return *this;
        }
        Names* operator->() const { return ptr.get(); }
        explicit operator bool() const { return ptr != nullptr; }
    };
    SharedNames names_;  // null until a path or a name is given
};

}  // namespace Zelt::Mechanism
