#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/animation/AnimationEventSender.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class AnimationClip;
class AnimatorListener;

// Plays a controller on its object. Parameters are set and read by name or by name hash and read
// back exactly what was written; a trigger stays set until a transition that tests it starts. Once
// per frame, inside Engine::Step (after the updates, before the late updates, animators in the
// order they were created), an animator on an active object with the component enabled:
//   1. for each layer: applies a pending Play or cross-fade, advances its current state (and the
//      next one during a transition) by the frame's scaled time x speed x state speed, firing the
//      clip events whose time lies in (previous, current] of each playing clip (a state entered
//      fires those at its start time too), ends a transition whose duration has passed, and
//      starts the first transition whose exit time has come and whose conditions hold (any-state
//      transitions first, then the state's own, in authored order; during a transition only those
//      its interruption rule allows). Time is split at exit times and at the end of a transition,
//      so a long frame plays exactly what a run of short ones would;
//   2. the root-motion step: the base layer's clip root curves give deltaPosition and
//      deltaRotation; components' OnAnimatorMove, then behaviours' OnStateMove are called; when
//      none of them implements it, the animator moves the object itself;
//   3. the IK pass of each layer that has one: components' OnAnimatorIK, then behaviours' OnStateIK;
//      look-at and body values set there are kept and can be read back until the next pass.
// Play and CrossFadeInFixedTime take effect at the start of the layer's next update. Callbacks may
// set parameters, play states, bind another controller (the update then stops), deactivate the
// object or destroy it (deferred); they must not destroy it immediately.
class Animator : public Component, public Authored {
  public:
    Animator();
    ~Animator() override;

    // The hash the controller gives a name: "Layer.Machine.State", "State", a parameter or a tag.
    static int StringToHash(std::string_view name);

    // Binds a controller (or an override controller): parameters take their defaults, every layer
    // goes to its default state (entered on the next update) and the controller's behaviours are
    // created with their authored fields. Null unbinds. An animator bound again to a graph it had
    // before gets the behaviours it had for it back, made as they were authored. A controller's
    // content faults (a type not registered, an unknown field) are logged the first time a world
    // binds it.
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    bool hasController() const { return graph_ != nullptr; }
    // Takes the clips of the bound (override) controller into use again, keeping every playing
    // state at its normalised time.
    void Rebind();

    float speed() const { return speed_; }
    void SetSpeed(float speed) {
        Sync();
        speed_ = speed;
    }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // Parameters. A name the controller does not declare, or of another kind, is logged and
    // ignored (a getter then answers 0 or false). GetBool on a trigger tells whether it is still
    // set, that is not yet consumed by a transition.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int nameHash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int nameHash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int nameHash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int nameHash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int nameHash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int nameHash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int nameHash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int nameHash);
    void ResetAllTriggers();
    // The index of the parameter of this name and kind, kNone (logged) when there is none: found
    // once per controller, it writes the parameter without a look-up by name. SetBoolAt writes a
    // bool or a trigger; an index this controller has not of the setter's kind is ignored.
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const;
    void SetFloatAt(int index, float value);
    void SetIntegerAt(int index, int value);
    void SetBoolAt(int index, bool value);
    // The bool or trigger at the index, false when this controller has neither there.
    bool GetBoolAt(int index) const {
        const int i = Held(index, AnimatorControllerParameterType::Bool, true);
        return i != AnimatorController::kNone && values_[i].b;
    }
    // Whether any bool or trigger at these indexes of this controller is set, as GetBoolAt reads
    // each, but for a caller that took the indexes from this controller's parameters: their kind is
    // not looked at again.
    bool AnySetAt(std::span<const int> indexes) const {
        for (int i : indexes)
            if (i >= 0 && i < static_cast<int>(values_.size()) && values_[i].b) return true;
        return false;
    }
    // Clears the bools and triggers at these indexes, as SetBoolAt(i, false) each: a clear of one
    // not set changes nothing, and mostly none is, which one look tells.
    void ClearBoolsAt(std::span<const int> indexes) {
        if (!AnySetAt(indexes)) return;
        for (int i : indexes) SetBoolAt(i, false);
    }
    // The controller's parameters in declaration order, with their kind and defaults.
    int parameterCount() const;
    const AnimatorControllerParameter& GetParameter(int index) const;

    // Jumps to a state (by full dotted path "Layer.Machine.State" or its hash, or by short name)
    // at a normalised time, ending any transition. Layer -1 searches every layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Cross-fades to a state over fixedDuration seconds, the state starting fixedTimeOffset seconds
    // into its clip. A running transition is first completed.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being transitioned to; all zero when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The behaviours created for this animator, in the controller's order (unregistered types left
    // out), to hand them their owner.
    const std::vector<AnimatorBehaviour>& behaviours() const { return behaviours_; }
    // Counts the bindings: what a caller gathered from behaviours() stays valid while it stands.
    uint32_t bindings() const { return generation_; }
    // Names the behaviour objects bound now, unique across animators: the same number means the
    // same objects (an animator bound again to a controller takes its behaviours back).
    uint64_t behaviourSet() const { return behaviourSet_; }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& b : behaviours_) {
            if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
        }
        return found;
    }

    // Root motion of the last update: the step the clips made, and where the object would stand
    // with it. Zero while applyRootMotion is off or the state's root motion is off.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const;
    Vector3 rootPosition() const;
    Quaternion rootRotation() const;

    // The IK pass. Look-at weight starts each pass at 0; the body starts at the object's pose.
    void SetLookAtWeight(float weight) {
        Sync();
        lookAtWeight_ = weight;
        idleAgain_ = false;
    }
    void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
    float lookAtWeight() const { return lookAtWeight_; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    Vector3 bodyPosition() const {
        Sync();
        return bodyPosition_;
    }
    void SetBodyPosition(Vector3 position) {
        Sync();
        bodyPosition_ = position;
        idleAgain_ = false;
    }
    Quaternion bodyRotation() const {
        Sync();
        return bodyRotation_;
    }
    void SetBodyRotation(Quaternion rotation) {
        Sync();
        bodyRotation_ = rotation;
        idleAgain_ = false;
    }

    // Template fields: "controller" (asset name, bound when the component wakes), "speed",
    // "applyRootMotion".
    void Fields(FieldVisitor& visitor) override;

    // Scaled seconds from now until an update would next do more than advance time and call the
    // states' update and move callbacks, as the parameters stand: fire a clip event, reach the
    // exit point of a transition whose conditions hold, end a transition out of a state with exit
    // callbacks, or take a Play, a cross-fade, the first entry or a transition a value set since
    // opened (0 for those); infinity when nothing comes. The first answer at or below `enough` is
    // taken as it is.
    double SecondsToNextChange(double enough = 0.0) const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimationSystem;
    using Kind = AnimatorController::TargetKind;

    // A clip's root curve at a clip time.
    struct RootSample {
        const AnimationClip* clip = nullptr;
        uint32_t timeBits = 0;
        Vector3 position;
        float turn = 0.0f;
    };
    struct Slot {
        int state = AnimatorController::kNone;
        double time = 0.0;  // clip seconds since the state started
        double previousNormalized = 0.0;
        bool previousWasStart = false;
        bool fresh = false;    // its start time is still to be played
        bool entered = false;  // entered during this update: no OnStateUpdate yet
        // Where its last root-motion piece ended, where the next one most often starts.
        RootSample rootEnd;
        // The nearest of its state's exit points ahead (normalised), as found when the normalised
        // time was exitFrom; infinity when none is ahead. See SecondsToExitTimes.
        mutable double exitFrom = INFINITY;
        mutable double exitPoint = INFINITY;
    };
    // A turn about the vertical by the angle of the bits, kept for the next ask by the same angle.
    struct TurnMemo {
        bool kept = false;
        uint32_t angleBits = 0;
        Quaternion turn;
    };
    enum class Request { None, Play, CrossFade };
    struct LayerRun {
        Slot current;
        Slot next;
        bool inTransition = false;
        double duration = 0.0;
        double elapsed = 0.0;
        TransitionInterruptionSource interruption = TransitionInterruptionSource::None;
        float weight = 1.0f;
        bool enterPending = false;  // the default state is entered on the first update
        Request request = Request::None;
        int requestState = AnimatorController::kNone;
        float requestTime = 0.0f;
        float requestDuration = 0.0f;
        // The parameters' version at which the current state's transitions last all failed; until
        // a parameter changes, the state changes or an exit point is reached they fail again.
        uint64_t settledAt = kUnsettled;
        // How many of the layer's any-state gates are set, and the exclusive or of their places + 1
        // (while one alone is set, its place + 1).
        int openGates = 0;
        int openPlaces = 0;
    };
    static constexpr uint64_t kUnsettled = UINT64_MAX;
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    // The counts a remembered answer was worked out at: of the parameters' changes, of the layers'
    // (requests, entries, transitions, settling, bindings and rebinds) and of the clips' events.
    struct Seen {
        uint64_t values = kUnsettled;
        uint64_t runs = kUnsettled;
        uint64_t events = kUnsettled;
        bool operator==(const Seen&) const = default;
    };
    Seen Now() const;
    // Of the layers' states, as they stand, whether an update could be idle (see Idle); Timed: if
    // it reaches no exit point and ends no transition.
    enum class Idleness : uint8_t { None, Plain, Timed };

    void Step(double deltaSeconds);
    // An animator idle again in a settled state with no exit times, no events and nobody listening
    // would only move its clocks on every frame, so the walk passes it by ("asleep"), noting the
    // frames it owes, and it plays them, each as a frame would, before anything reads or changes
    // it. Sleeps tells the walk of frame `frame` whether it still may sleep through it; if not, it
    // has played what it owes and takes the frame as usual.
    void FallAsleep(uint64_t frame);
    // Besides its pose, what a sleeper looks at: the counts of the clips' events and of the
    // hierarchy's changes. In the walk only an update's callbacks move them.
    struct Watched {
        uint64_t events = 0;
        uint64_t tree = 0;
    };
    // Inline where the walk calls it: most sleepers' visits find nothing changed.
    bool Sleeps(uint64_t frame, const Watched& now);
    [[gnu::noinline]] bool SleepsAfresh(uint64_t frame);
    // The object's pose as an update would read it; asleep, its IK pass's start is left to CatchUp.
    void TakePose();
    // Inline: the readers and writers ask on every call, and most animators are awake when asked.
    void Sync() const {
        if (asleep_) const_cast<Animator*>(this)->CatchUp();
    }
    void CatchUp();
    // The update past the check that it is idle again, apart so that the check stays small.
    [[gnu::noinline]] void StepAfresh(double deltaSeconds);
    // The update past the idle check, apart so that the idle one stays small.
    [[gnu::noinline]] void StepFully(double deltaSeconds);
    bool Live(uint32_t generation) const;
    bool StepLayer(int layer, double deltaSeconds, uint32_t generation);
    bool ApplyRequest(int layer, uint32_t generation);
    bool Advance(int layer, Slot& slot, double seconds, float weight, uint32_t generation);
    // Moves the slot's clip time on by seconds at its state's speed; false when it stands still.
    bool AdvanceClock(Slot& slot, double seconds);
    // Whether an update by deltaSeconds would only move the layers' clocks, and call the update and
    // move callbacks and move the root of a lone layer's states, its IK callbacks and its listeners:
    // every layer either settled in a state short of its next exit point, or in a transition
    // nothing may interrupt short of its end, its states without clip events, and nothing on the
    // object listening unless the layer is alone.
    bool Idle(double deltaSeconds);
    // Hooks: of the update, move and IK callbacks, those the states have; rootMoves: a state's root
    // still moves.
    Idleness IdlenessOfStates(uint8_t& hooks, bool& rootMoves) const;
    // Whether the slot's root adds nothing from its time on, as AccumulateRootMotion walks it.
    bool RootStill(const Slot& slot) const;
    void StepIdle(double deltaSeconds);
    // An idle update of a state with update, move or IK callbacks, a root that moves or listeners:
    // the clocks move on as StepIdle moves them (as StepLayer's one piece of time advances them,
    // root and all, when a root moves) and the update callbacks are called as StepLayer calls them;
    // the root-motion step and the IK pass run as they are for move and IK callbacks, a moved root
    // and listeners, or when a callback changed the hierarchy, and would do nothing otherwise.
    void StepHooked(double deltaSeconds);
    bool StepIdleAgain(double deltaSeconds);
    // Of a Timed idle animator: whether a step by these scaled seconds stays short of every exit
    // point and transition end.
    bool ShortOfExitPoints(double seconds) const;
    // As AdvanceClock, without what it keeps for the events and exit times of this step.
    void StepIdleClock(Slot& slot, double seconds);
    bool FireEvents(const Slot& slot, double from, double to, bool closedStart, uint32_t generation);
    void AccumulateRootMotion(Slot& slot, double from, double to, float weight);
    static RootSample RootAt(const Slot& slot, const AnimationClip& clip, float time);
    static Quaternion Turn(TurnMemo& memo, float angle);
    bool EndTransition(int layer, uint32_t generation);
    // Starts the first transition that passes; asked only where one may: the layer is unsettled or
    // at an exit point, or in a transition that may be interrupted.
    bool Evaluate(int layer, uint32_t generation);
    bool Passes(const AnimatorController::Transition& t, const Slot& slot, bool anyState) const;
    // Whether the layer's next evaluation starts a transition at once, as its values stand.
    bool OpensNow(const LayerRun& run) const;
    bool Crossed(const Slot& slot, float exitTime) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void ConsumeTriggers(const AnimatorController::Transition& t);
    bool BeginTransition(int layer, const AnimatorController::Transition& t, uint32_t generation);
    int Resolve(Kind kind, int target, int machine, bool enterCallbacks);
    const AnimatorController::Transition* FirstEntry(const AnimatorController::Machine& m) const;
    bool MachineCallbacks(uint32_t generation);
    bool RootMotionStep(uint32_t generation);
    // Whether the move step (kMoveBit) or the IK pass (kIKBit) would call anyone as the listeners and
    // the layers' states stand: a listener, or a state's behaviour with that callback.
    bool CallsBack(uint8_t callback);
    // Moves the object by the update's root motion, unless a move callback took it.
    void ApplyRootMotion();
    // Only for a controller with an IK pass.
    bool IKPass(uint32_t generation);
    // The IK pass's start: no look-at, the body where the object stands.
    void ResetIK();
    void CollectListeners();
    // The listener list as the hierarchy stands, collected again only when it may have changed.
    void KeepListeners();

    // In the order of the bits of StateMachineBehaviour::overrides_.
    enum class Callback { Enter, Update, Exit, Move, IK };
    static constexpr uint8_t kUpdateBit = 1u << static_cast<int>(Callback::Update);
    static constexpr uint8_t kMoveBit = 1u << static_cast<int>(Callback::Move);
    static constexpr uint8_t kIKBit = 1u << static_cast<int>(Callback::IK);
    // Inline: most states' behaviours leave most callbacks alone, and every layer asks every frame.
    bool Call(Callback callback, int layer, const Slot& slot, uint32_t generation) {
        if (slot.state == AnimatorController::kNone ||
            !(stateClips_[slot.state].hooks & (1u << static_cast<int>(callback))))
            return true;
        switch (callback) {
            case Callback::Enter:
                return CallBehaviours<Callback::Enter>(layer, slot, generation);
            case Callback::Update:
                return CallBehaviours<Callback::Update>(layer, slot, generation);
            case Callback::Exit:
                return CallBehaviours<Callback::Exit>(layer, slot, generation);
            case Callback::Move:
                // Such a state's move list is empty: its behaviours only take the motion.
                if (calls_->movesTaken[slot.state]) {
                    moveTaken_ = true;
                    return true;
                }
                return CallBehaviours<Callback::Move>(layer, slot, generation);
            case Callback::IK:
                return CallBehaviours<Callback::IK>(layer, slot, generation);
        }
        return true;
    }
    // One for each callback: the move and update ones run for a hooked animator on every frame.
    template <Callback callback>
    bool CallBehaviours(int layer, const Slot& slot, uint32_t generation);

    void RequestState(int stateHash, std::string_view name, int layer, Request request, float time,
                      float duration);
    Slot StartSlot(int state, double time) const;
    AnimatorStateInfo Info(const Slot& slot) const;
    // Info of a slot that holds a state.
    AnimatorStateInfo StateInfo(const Slot& slot) const {
        const StateClip& s = stateClips_[slot.state];
        AnimatorStateInfo info = s.info;
        info.normalizedTime = static_cast<float>(slot.time / s.length);
        info.speedMultiplier =
            s.speedParameter == AnimatorController::kNone ? 1.0f : values_[s.speedParameter].f;
        return info;
    }
    double Length(int state) const { return stateClips_[state].length; }
    double StateSpeed(int state) const {
        const StateClip& s = stateClips_[state];
        return static_cast<double>(s.speed) *
               (s.speedParameter == AnimatorController::kNone ? 1.0 : values_[s.speedParameter].f);
    }
    bool Loops(int state) const { return stateClips_[state].loops; }
    // Only the exit points of transitions whose conditions hold now when holdingOnly: all of them
    // when none has a condition. Inline: most states have no exit time, and every layer asks every
    // frame.
    double SecondsToNextExitPoint(const Slot& slot, bool holdingOnly = false) const {
        const StateClip& s = stateClips_[slot.state];
        if (!s.exitTimes) return INFINITY;
        return holdingOnly && !s.exitsHold ? SecondsToExitTimes(slot, true) : SecondsToKeptExitPoint(slot);
    }
    // From the nearest exit point the slot keeps, while it still is the nearest; defined where it
    // is used.
    double SecondsToKeptExitPoint(const Slot& slot) const;
    // Not holdingOnly, it keeps the nearest point in the slot.
    double SecondsToExitTimes(const Slot& slot, bool holdingOnly) const;
    // The state's seconds (its speed counted, not the animator's) to the slot's next clip event.
    double SecondsToNextEvent(const Slot& slot) const;
    const AnimationClip* ClipOf(int state) const { return stateClips_[state].clip; }
    int Param(int nameHash, std::string_view name, AnimatorControllerParameterType type,
              bool orTrigger) const;
    // Param by name, found by the name itself: the game sets the same few parameters by name each frame.
    int ParamNamed(std::string_view name, AnimatorControllerParameterType type, bool orTrigger) const;
    // The index when the parameter is of the type (or a trigger, when orTrigger), else kNone, logged.
    int OfType(int index, int nameHash, std::string_view name, AnimatorControllerParameterType type,
               bool orTrigger) const {
        const AnimatorControllerParameterType actual = graph_->parameters()[index].type;
        if (actual == type || (orTrigger && actual == AnimatorControllerParameterType::Trigger)) return index;
        return WrongType(index, nameHash, name, type);
    }
    int WrongType(int index, int nameHash, std::string_view name, AnimatorControllerParameterType type) const;
    // The index when this controller has it, of the kind or a trigger when orTrigger; else kNone.
    int Held(int index, AnimatorControllerParameterType type, bool orTrigger) const {
        if (!graph_ || index < 0 || index >= static_cast<int>(values_.size()))
            return AnimatorController::kNone;
        const AnimatorControllerParameterType actual = graph_->parameters()[index].type;
        return actual == type || (orTrigger && actual == AnimatorControllerParameterType::Trigger)
                   ? index
                   : AnimatorController::kNone;
    }
    void ResolveClips();
    uint8_t HooksOf(size_t state) const;
    void Shelve();
    uint64_t TakeShelvedClips();
    void MakeBehaviours();
    // The graph's prototypes, with which of them its states call back.
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& Prototypes(
        std::shared_ptr<const BehaviourCalls>& calls);
    // Writes a bool or trigger, keeping the count of each layer's any-state gates that are set.
    // Inline: most writes find the value already there.
    void WriteBool(int parameter, bool value) {
        if (values_[parameter].b != value) ChangeBool(parameter, value);
    }
    void ChangeBool(int parameter, bool value);
    template <typename V>
    void Write(V& field, V value) {
        if (field == value) return;
        Sync();
        field = value;
        ++valuesVersion_;
    }

    std::string controllerName_;
    std::shared_ptr<const RuntimeAnimatorController> controller_;
    const AnimatorController* graph_ = nullptr;
    // The state a request last found by hash and layer in the graph bound now (none at a binding):
    // a graph's states stand while it does, and a player mostly plays the same state again.
    struct FoundState {
        int hash = 0;
        int layer = 0;
        int state = AnimatorController::kNone;
    };
    FoundState lastFound_;
    struct StateClip {
        const AnimationClip* clip = nullptr;  // held by clips_
        double length = 1.0;
        bool loops = false;
        bool exitTimes = false;   // one of its transitions (or its layer's any-state ones) has an exit time
        bool exitsHold = false;   // and none of those with one has a condition
        bool rootMotion = false;  // its clip has a root curve and the state plays it
        uint8_t hooks = 0;        // the callbacks one of its behaviours overrides
        // The state's authored speed and its multiplier parameter, and what its info reads alike in
        // every slot (normalizedTime and speedMultiplier left to fill in).
        float speed = 1.0f;
        int speedParameter = AnimatorController::kNone;
        AnimatorStateInfo info;
    };
    // The parameters and layers a binding starts with. They follow from the graph and the lengths
    // of its states' clips alone.
    struct BindStart {
        bool valid = false;
        std::vector<Value> values;
        std::vector<LayerRun> layers;
        uint64_t valueChanges = 0;  // what working them out added to valuesVersion_
    };
    // A graph's states as one set of clips in its slots gives them, shared by the animators bound to
    // those clips (see ClipTableOf).
    struct ClipTable {
        std::weak_ptr<const AnimatorController> owner;            // expired: the address may be another's
        bool graphsOwn = false;                                   // the clips are the graph's own
        std::vector<std::shared_ptr<const AnimationClip>> clips;  // by clip slot
        std::vector<StateClip> states;                            // hooks left 0
        // Worked out by the first animator bound to these clips, the same for every one after it.
        mutable BindStart start;
    };
    std::shared_ptr<const ClipTable> clips_;
    std::vector<StateClip> stateClips_;  // by state: what its bound clip (or its duration) gives
    // The bound controller's table: one its graph has for the same clips, or made and kept.
    std::shared_ptr<const ClipTable> ClipTableOf() const;
    uint64_t clipsVersion_ = 0;  // the controller's clips' version clips_ were resolved at
    std::vector<Value> values_;
    uint64_t valuesVersion_ = 0;  // counts the changes of values_
    uint64_t runVersion_ = 0;     // counts the changes of what the layers play and how they stand
    Seen idleAt_;
    Idleness idleness_ = Idleness::None;
    uint8_t hooked_ = 0;  // idle but for these of the states' update, move and IK callbacks (see StepHooked)
    bool rootMoves_ = false;  // idle but for a root that moves (see StepHooked)
    // The last update was idle (see StepIdleAgain).
    bool idleAgain_ = false;
    // The transform and its stamp the start pose was last read at: while the stamp stands, so does
    // the pose.
    const Transform* posed_ = nullptr;
    uint64_t poseStamp_ = 0;
    // A "never" answer of SecondsToNextChange, and the speed it was given at.
    mutable Seen neverAt_;
    mutable float neverSpeed_ = 0.0f;
    // That answer still holds.
    bool KnownNever() const;
    // SecondsToNextChange of a bound animator, awake and not known never to change.
    double SecondsToNextChangeOfLayers(double enough) const;
    bool ikPass_ = false;  // a layer of the bound controller has an IK pass
    // Asleep (see FallAsleep): it owes the walk's frames from owedFrom_ to lastOwed_.
    bool asleep_ = false;
    uint64_t owedFrom_ = 0;
    uint64_t lastOwed_ = 0;
    std::vector<LayerRun> layers_;
    std::vector<AnimatorBehaviour> behaviours_;
    // By the controller's behaviour index; null when unregistered.
    std::vector<StateMachineBehaviour*> behaviourOf_;
    // Which of them each state calls back, those of the bound graph.
    std::shared_ptr<const BehaviourCalls> calls_;
    uint64_t behavioursVersion_ = 0;  // the registrations' count they were made at
    uint64_t behaviourSet_ = 0;
    // The behaviours of graphs bound before, the latest last: an animator that goes back and forth
    // between a few controllers makes each one's behaviours once.
    struct Shelved {
        std::shared_ptr<const RuntimeAnimatorController> controller;  // keeps the graph alive
        uint64_t version = 0;
        std::vector<AnimatorBehaviour> behaviours;
        std::vector<StateMachineBehaviour*> behaviourOf;
        uint64_t set = 0;
        // What the controller's clips gave, while its clips are as they were then.
        bool hasClips = false;
        uint64_t clipsVersion = 0;
        std::shared_ptr<const ClipTable> clips;
        std::vector<StateClip> stateClips;
    };
    std::vector<Shelved> shelf_;
    // Replaced by a rebind during an update, kept until it unwinds.
    std::vector<AnimatorBehaviour> retired_;
    std::shared_ptr<const RuntimeAnimatorController> retiredController_;
    uint32_t generation_ = 0;  // counts bindings, so a walk notices a callback rebinding
    float speed_ = 1.0f;
    bool applyRootMotion_ = true;
    bool stepping_ = false;
    bool moveTaken_ = false;  // a move callback took this update's root motion
    Vector3 startPosition_;   // the object's pose when the update began
    Quaternion startRotation_;
    // The pose and tree counts when the update read its start pose: unchanged, that pose stands.
    std::uint64_t startPoseVersion_ = 0;
    std::uint64_t startTreeVersion_ = 0;
    Vector3 deltaPosition_;
    float deltaTurn_ = 0.0f;
    TurnMemo pieceTurn_;              // the turn a root-motion piece is walked in
    TurnMemo facingTurn_;             // the turn the update's root motion faces so far
    mutable TurnMemo deltaTurnMemo_;  // deltaRotation(), asked by every follower of the root
    float lookAtWeight_ = 0.0f;
    Vector3 lookAtPosition_;
    Vector3 bodyPosition_;
    Quaternion bodyRotation_;
    // Scratch lists kept between updates, so an update allocates nothing.
    std::vector<std::pair<bool, int>> machineCalls_;  // (entered, machine) in the order they happen
    std::vector<AnimatorListener*> listeners_;
    // The object's listener components, as of its components version listenersSeen_.
    std::vector<std::pair<const Component*, AnimatorListener*>> listenerOf_;
    std::optional<uint64_t> listenersSeen_;
    std::optional<uint64_t> listenersAt_;  // the world's hierarchy version listeners_ was made at
    AnimationEventSender sender_;
};

}  // namespace engine
