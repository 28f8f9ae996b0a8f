#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/Authored.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;
class FieldVisitor;
class StateMachineBehaviour;

// An animator's behaviours are made in one block, which the last of them to go frees: an animator
// binds several controllers of a few dozen behaviours each, and players are made every match.
struct BehaviourBlock {
    size_t live = 0;
    std::align_val_t align{alignof(std::max_align_t)};
};
struct BehaviourRelease {
    BehaviourBlock* block = nullptr;
    void operator()(StateMachineBehaviour* behaviour) const;
};
using AnimatorBehaviour = std::unique_ptr<StateMachineBehaviour, BehaviourRelease>;

// A script on a state or a state machine of a controller, created for each animator that plays the
// controller, with the fields authored on it (Fields, read through the template field visitor).
// A behaviour on a machine is called for every state inside it. Within an animator's update, for
// each layer in order: OnStateMachineExit / OnStateMachineEnter when a transition goes through a
// machine's exit or entry, OnStateEnter when a state starts playing (a transition starts, or a
// jump), OnStateUpdate on every later update while it plays, OnStateExit when it stops (its
// transition ends, or a jump); a transition without duration calls the destination's enter and
// then the source's exit. Then the root-motion step (OnStateMove, after the components'
// OnAnimatorMove) and, on layers with an IK pass, OnStateIK (after the components' OnAnimatorIK).
// A behaviour that implements OnStateMove takes its state's root motion over, as a component's
// OnAnimatorMove does. A type whose OnStateMove is empty, only to keep the root motion off its
// object in the states its CallbacksIn gives the move, says so with
// `static constexpr bool kOnlyTakesRootMotion = true;`: the animator then takes the motion for it
// without the call.
class StateMachineBehaviour : public Authored {
  public:
    void Fields(FieldVisitor& /*visitor*/) override {}

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {
        moveDeclined_ = true;
    }
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    // The full-path hash of the machine entered or left ("Layer.Machine").
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    // Of the state callbacks, a bit each in the order enter, update, exit, move, IK, those that may
    // do anything in the state of that full-path hash (a move callback that takes the root motion
    // over counts); all by default. The animator asks when it binds the controller, so the answer
    // must stand as long as the behaviour does; it leaves the others uncalled in that state.
    virtual uint8_t CallbacksIn(int /*stateFullPathHash*/) const { return 0xFF; }

  private:
    friend class Animator;
    friend class StateBehaviourTypes;
    using CopyAt = StateMachineBehaviour* (*)(void* at, const StateMachineBehaviour&);
    using Assign = void (*)(StateMachineBehaviour&, const StateMachineBehaviour&);
    bool moveDeclined_ = false;  // set by the default OnStateMove, so the animator knows no one took it
    // The state callbacks its type overrides, a bit each in the order enter, update, exit, move, IK:
    // the animator skips the rest, which would do nothing. All of them for a behaviour made outside
    // the registry.
    uint8_t overrides_ = 0xFF;
    // Set by the registry for a type with kOnlyTakesRootMotion.
    bool onlyTakesMove_ = false;
    // Set by the registry: a copy of a behaviour of its type made at a place of its size and
    // alignment, and one behaviour made equal to another, so an animator starts its behaviours from
    // a controller's authored ones.
    CopyAt copyAt_ = nullptr;
    Assign assign_ = nullptr;
    uint32_t size_ = 0;
    uint32_t align_ = 0;
};

}  // namespace engine
