#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "match/sim/actors/IActorAnimationSetter.h"

namespace engine {
class Animator;
class AnimatorController;
class AnimatorOverrideController;
class GameObject;
class RuntimeAnimatorController;
}  // namespace engine

namespace Zelt::Mechanism {

class Actor;
class AnimatorEvent;
class PlayerStateMachineBase;

// The animation driver of an actor: its object's animator, the clip-override controller built over
// the role's source controller, the resets between plays and the shared router of animation
// moments. Every parameter write of the simulation goes through AniParamFunc.
class ActorAnimation {
  public:
    using ISetter = IActorAnimationSetter;

    // Takes the actor's scene object and its animator; an object without one is logged and given
    // an empty one.
    explicit ActorAnimation(Actor* owner);
    // The behaviours still serving this actor forget it: its object and animator may outlive it.
    ~ActorAnimation();
    ActorAnimation(const ActorAnimation&) = delete;
    ActorAnimation& operator=(const ActorAnimation&) = delete;

    // The one router of animation moments, shared by every actor.
    static AnimatorEvent& AnimEvent();

    // Stores the setter and hands it the actor, then binds the behaviours if the object is shown.
    void Setting(ISetter* animSetter);
    // Binds the behaviours while the object is active in the scene; true in every case.
    bool Refresh(bool force);
    // Gives every player behaviour of the controller this actor.
    void ResetStateMachine();
    // Puts an override controller over the setter's source controller, made once per source.
    void SetRuntimeAnimation();
    // Back to the state between plays: the fielders' or the batter's and runners' parameters.
    void Reset();
    void ResetDefence();
    void ResetOffense();
    void ForcePlayAnimation(std::string_view szStateName, int layer, float normalizedTime);
    // The first trigger still waiting for a transition, in the controller's order; empty for none.
    std::string GetNoPlayedTrigger() const;
    // Playback speed 0 or 1.
    void Pause();
    void UnPause();
    void Remove();

    ISetter* setter() const { return setter_; }
    engine::Animator* animator() const;
    const std::shared_ptr<engine::AnimatorOverrideController>& animOverrideCtrl() const {
        return animOverrideCtrl_;
    }

  private:
    enum class ResetParameter : std::uint8_t;
    // The animator a reset writes to: one that plays a controller and is active and enabled, as for
    // every write of AniParamFunc; null for none. Writes leave all of that as it is, so one look
    // serves a run of them.
    engine::Animator* ResetTarget();
    // The parameter's index in the target's controller, found on the first write.
    int ResetIndex(const engine::Animator& target, ResetParameter parameter);
    void ResetWrite(engine::Animator* target, ResetParameter parameter, int value);
    void ResetWrite(engine::Animator* target, ResetParameter parameter, float value);
    void ResetWrite(engine::Animator* target, ResetParameter parameter, bool value);
    // Clears the target's triggers but the situation ones; the target is ResetTarget's.
    void DropUntakenMoves(engine::Animator& target);
    // The state's hash when the animator's graph was seen to hold it on the layer, else null.
    const int* PlayableHash(std::string_view stateName, int layer);

    Actor* actor;
    engine::Handle<engine::GameObject> actorObject;
    ISetter* setter_ = nullptr;
    engine::Handle<engine::Animator> animator_;
    std::shared_ptr<engine::AnimatorOverrideController> animOverrideCtrl_;
    // One override controller per role controller the actor played in, costume clips and all:
    // players go from batting to running to fielding every half-inning.
    std::vector<std::shared_ptr<engine::AnimatorOverrideController>> overrideCtrls_;
    // The animator's player behaviours, gathered for its behaviour set `stateMachinesSet_`: the actor
    // is shown again at every batter and half-inning, and goes back and forth between a few role
    // controllers, whose behaviours the animator keeps; so are the lists of the last few sets.
    std::vector<PlayerStateMachineBase*> stateMachines_;
    std::optional<uint64_t> stateMachinesSet_;
    std::vector<std::pair<uint64_t, std::vector<PlayerStateMachineBase*>>> keptStateMachines_;
    // At this actor's last ResetStateMachine: the animator's binding count and behaviour set, and the
    // count of behaviour hand-overs of every actor just after it (an actor shown at once after it is
    // made would hand its behaviours over a second time).
    struct Served {
        uint32_t bindings = 0;
        uint64_t set = 0;
        uint64_t handOvers = 0;
    };
    std::optional<Served> served_;
    // Every pitch resets the same parameters on all 13 actors: their indexes in the controller graph
    // played now, by ResetParameter, kept until the actor plays another graph.
    const engine::AnimatorController* resetGraph_ = nullptr;
    std::vector<int> resetIndexes_;
    std::optional<std::vector<int>> untakenMoves_;  // the triggers DropUntakenMoves clears
    // The few states forced by name (a wait at every pitch, a ready pose per play): hashing the path
    // costs more than the play, so each is hashed once and played by hash once its graph has it.
    struct ForcedState {
        std::string name;
        int hash = 0;
        // The controller seen holding it on `layer`, held so that its address cannot name another.
        std::shared_ptr<const engine::RuntimeAnimatorController> controller;
        int layer = 0;
    };
    std::vector<ForcedState> forcedStates_;
};

}  // namespace Zelt::Mechanism
