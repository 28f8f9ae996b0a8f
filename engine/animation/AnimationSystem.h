#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class Animation;
class Animator;
class AnimationClip;
class AnimatorController;
class World;

// What the host keeps for animation, in one place: the live animators and legacy animations in
// the order they were created, the controllers and clips loaded by asset name, and the registered
// behaviour types.
// It is a part of the current world, so Engine::Reset leaves it fresh. Engine::Step calls Step once
// per frame, after the updates and before the late updates.
class AnimationSystem {
  public:
    // Advances every animator, then every legacy animation, on an active object with the component
    // enabled by the frame's scaled time, in creation order; those created during the walk wait for
    // the next frame.
    static void Step(double deltaSeconds);
    static int animatorCount();
    // Scaled seconds until a Step would next do more than advance time on some animator or legacy
    // animation it steps (see Animator::SecondsToNextChange); infinity when nothing comes. An
    // answer at or below `enough` is taken as it is, not the least one: a caller that only needs
    // to know whether a change comes that soon is spared the rest of the walk.
    static double SecondsToNextChange(double enough = 0.0);
    // For benchmarks: while timed, the wall time of every Step is summed (switching it on starts
    // the sum at zero); untimed, Step reads no clock.
    static void SetTimed(bool timed);
    static double stepSeconds();

  private:
    friend class Animation;
    friend class Animator;
    friend class AnimationClip;
    friend class AnimatorController;
    friend class StateBehaviourTypes;

    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    struct BehaviourType {
        BehaviourFactory create;
        const void* tag = nullptr;  // one per registered C++ type
    };
    // An animator with whether it is enabled on an active object, so the walk passes a sleeping one
    // without reaching into it.
    struct Entry {
        Animator* animator = nullptr;
        bool awake = false;
    };
    // A controller's behaviours as authored (made once, their fields read), which every animator's
    // own behaviours are copied from and reset to.
    struct Prototypes {
        std::weak_ptr<const AnimatorController> owner;             // expired: the address may be another's
        std::vector<std::unique_ptr<StateMachineBehaviour>> list;  // by behaviour index; null: unregistered
        BehaviourCalls calls;
    };
    struct State {
        std::vector<Entry> animators;
        // The indices of the awake animators, in creation order; made again when stale, never
        // during a walk.
        std::vector<size_t> awake;
        bool awakeStale = false;
        bool woken = false;  // one woke up during this walk
        // The walks so far, and the time of each since firstLogged, kept while an animator is asleep
        // (see Animator::Sleeps).
        uint64_t frame = 0;
        uint64_t firstLogged = 0;
        std::vector<double> deltas;
        // The walk from which on every walk's time is above 0: a sleeper owing only those adds
        // their times as they are.
        uint64_t positiveFrom = 0;
        size_t sleepers = 0;
        std::vector<Animation*> animations;
        size_t timeKeepers = 0;  // the animations playing a clip they hold
        // Where in animators the last answer within the caller's `enough` came from (see
        // SecondsToNextChange); a hint only, checked before use.
        size_t soonest = SIZE_MAX;
        bool walking = false;
        bool holes = false;  // those removed during a walk leave a null until it ends
        bool timed = false;
        double stepSeconds = 0.0;
        std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
        std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
        std::map<std::string, BehaviourType, std::less<>> behaviourTypes;
        uint64_t typesVersion = 0;  // counts registrations
        // Shared with the animators bound to them, which keep theirs when a registration drops
        // the table's.
        std::map<const AnimatorController*, std::shared_ptr<Prototypes>> prototypes;
        // By graph, the latest last: the players' overrides of one controller mostly replace
        // nothing, so their animators' first bindings find the same clips.
        std::map<const AnimatorController*, std::vector<std::shared_ptr<const Animator::ClipTable>>>
            clipTables;
        ~State();
    };
    // The state last reached on this thread and the world it is a part of. A world keeps its state
    // for its life, and a state going clears this, so a later world made at the same address is
    // never taken for the one it replaces.
    struct Reached {
        const World* world;
        State* state;
    };
    static inline thread_local Reached reached_{};
    static State& state();
    [[gnu::noinline]] static State& Reach(World& world);
    // Asked every walk, and mostly fresh: only a stale list is made again, out of line.
    static const std::vector<size_t>& Awake(State& s) {
        if (s.awakeStale && !s.walking) ListAwake(s);
        return s.awake;
    }
    [[gnu::noinline]] static void ListAwake(State& s);
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    static void SetAwake(Animator* animator, bool awake);
    static void Add(Animation* animation);
    static void Remove(Animation* animation);
};

}  // namespace engine
