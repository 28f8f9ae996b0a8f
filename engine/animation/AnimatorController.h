#pragma once
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
inline constexpr std::array<std::string_view, 4> kAnimatorControllerParameterTypeNames = {"Float", "Int",
                                                                                          "Bool", "Trigger"};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
inline constexpr std::array<std::string_view, 6> kAnimatorConditionModeNames = {"If",   "IfNot",  "Greater",
                                                                                "Less", "Equals", "NotEqual"};

// Which transitions may cut into a running transition: those of its source state, of its
// destination, or both in the order named.
enum class TransitionInterruptionSource {
    None,
    Source,
    Destination,
    SourceThenDestination,
    DestinationThenSource
};
inline constexpr std::array<std::string_view, 5> kTransitionInterruptionSourceNames = {
    "None", "Source", "Destination", "SourceThenDestination", "DestinationThenSource"};

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// Of a controller's states, which behaviours each calls back, by the callbacks their registered types
// override (enter, update, exit, move, IK), in the state's order.
struct BehaviourCalls {
    static constexpr int kCallbacks = 5;
    std::vector<int> calls;
    std::vector<uint32_t>
        start;  // those of callback c in state s: from start[s * kCallbacks + c] to the next
    // By state, a bit per callback (as StateMachineBehaviour::CallbacksIn) that any of its
    // behaviours may act on there.
    std::vector<uint8_t> hooks;
    // By state: its move list is left empty, as every behaviour on it only takes the root motion
    // (see StateMachineBehaviour::kOnlyTakesRootMotion), and a move call takes it.
    std::vector<uint8_t> movesTaken;
    std::span<const int> Of(int state, int callback) const {
        const size_t at = static_cast<size_t>(state) * kCallbacks + static_cast<size_t>(callback);
        return std::span<const int>(calls).subspan(start[at], start[at + 1] - start[at]);
    }
};

// A controller as data, loaded from a JSON text asset by name:
//   {"parameters": [{"name": "Run", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "clips": [{"name": "run", "length": 0.8, "loop": true, "events": [...], "root": [...]}],
//    "layers": [{"name": "Base", "weight": 1, "ikPass": false, ...machine...}]}
// A layer is its root machine, named as the layer. A machine:
//   {"name": "M", "default": "Idle", "states": [...], "machines": [...], "behaviours": [...],
//    "entry": [{"to": "Run", "conditions": [...]}],               (tried in order when M is entered)
//    "exits": [{"from": "Sub", "to": "Idle", "conditions": [...]}], (when the child machine Sub exits)
//    "anyState": [...transitions...]}                                (root machine only)
// A state:
//   {"name": "Idle", "clip": "idle" | "duration": 1.0, "speed": 1, "speedParameter": "PlaySpeed", "loop":
//   true,
//    "rootMotion": true, "tag": "Wait", "behaviours": [{"type": "Registered", "Field": 1}],
//    "transitions": [{"to": "Run" | "exit": true, "conditions": [{"parameter": "Run"},
//                     {"parameter": "Speed", "mode": "Greater", "threshold": 0.5}],
//                     "exitTime": 0.9, "duration": 0.25, "fixedDuration": true, "offset": 0,
//                     "interruption": "None", "canTransitionToSelf": true}]}
// "to" names a state or a machine (entered through its entry) by a dotted path below the machine
// that holds the transition, or by its full path from the layer's name. A clip is one of the
// controller's "clips" or a clip asset of that name; each distinct clip is one slot, which an
// override controller may fill with another clip. A transition with an exit time waits until the
// state's normalised time reaches it: on a looping state once per pass when it is below 1, on one
// that does not loop at any time from then on. A duration is seconds when fixed, else a fraction
// of the source state's length. A state without a clip or a positive
// duration lasts 1 s.
class AnimatorController : public RuntimeAnimatorController,
                           public std::enable_shared_from_this<AnimatorController> {
  public:
    static constexpr int kNone = -1;

    struct Condition {
        int parameter = kNone;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
        bool ofFloat = false;  // the parameter is a float, else its int is compared
    };
    enum class TargetKind { State, Machine, Exit };
    struct Transition {
        TargetKind targetKind = TargetKind::State;
        int target = kNone;  // a state or a machine index
        int from = kNone;    // the child machine of an "exits" transition
        std::vector<Condition> conditions;
        // A trigger or bool one of the conditions needs set: while it is clear the transition
        // cannot pass, which an update tells without walking the conditions. kNone: none.
        int gate = kNone;
        std::vector<int> triggers;  // the triggers its conditions test, in their order
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool fixedDuration = true;
        float offset = 0.0f;  // normalised start time of the destination
        TransitionInterruptionSource interruption = TransitionInterruptionSource::None;
        bool canTransitionToSelf = true;
    };
    struct State {
        std::string name;
        std::string fullPath;
        int shortNameHash = 0;
        int fullPathHash = 0;
        std::string tag;
        int tagHash = 0;
        int layer = 0;
        int machine = kNone;
        int clipSlot = kNone;  // kNone: a fixed duration
        float duration = 1.0f;
        float speed = 1.0f;
        int speedParameter = kNone;
        int loop = -1;  // -1: as the clip; 0 or 1 as authored
        bool rootMotion = true;
        std::vector<Transition> transitions;
        // The distinct exit times of its transitions and, when one of them has one, its layer's
        // any-state transitions, ascending: where its next exit point is needs only these.
        std::vector<float> exitTimes;
        std::vector<int> behaviours;  // of the enclosing machines, outermost first, then its own
    };
    struct Machine {
        std::string name;
        std::string fullPath;
        int fullPathHash = 0;
        int layer = 0;
        int parent = kNone;
        TargetKind defaultKind = TargetKind::State;
        int defaultTarget = kNone;
        std::vector<Transition> entry;
        // Many entries can ask one int parameter to equal a value of their own: those keyed on
        // entryKey are listed by that value, (value, entry index) in order, and tried only while
        // the parameter holds it; entryUnkeyed are always tried. kNone: no key, all are tried.
        int entryKey = kNone;
        std::vector<std::pair<int, int>> entryByKey;
        std::vector<int> entryUnkeyed;
        std::vector<Transition> exits;
        std::vector<int> behaviours;  // of this machine and the enclosing ones, outermost first
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        bool ikPass = false;
        int machine = kNone;
        std::vector<Transition> anyState;
        bool anyStateExitTime = false;  // one of anyState has an exit time
        bool anyStateUngated = false;   // one of anyState has no gate
        // The distinct gates of anyState: while all are clear, only ungated ones can pass.
        std::vector<int> anyStateGates;
        std::vector<int> anyStateGateOf;  // each anyState transition's gate, in its order
        // The anyState transitions behind each gate, in their order, the gates in anyStateGates'
        // order: those of gate g from behindGateStart[g] to behindGateStart[g + 1], less the keyed
        // ones below. While one gate alone is set and none is ungated, only these can pass.
        std::vector<int> behindGate;
        std::vector<int> behindGateStart;
        std::span<const int> BehindGate(int g) const {
            return std::span<const int>(behindGate)
                .subspan(behindGateStart[g], behindGateStart[g + 1] - behindGateStart[g]);
        }
        // Many transitions behind a gate can ask one int parameter to equal a value of their own, as
        // keyed entries do: of gate g, gateKey[g] (kNone: none), and those asking it, (value, place)
        // in order, from behindGateKeyedStart[g] to behindGateKeyedStart[g + 1]. Only those asking
        // for the value it holds can pass.
        std::vector<int> gateKey;
        std::vector<std::pair<int, int>> behindGateKeyed;
        std::vector<int> behindGateKeyedStart;
        std::span<const std::pair<int, int>> KeyedBehindGate(int g) const {
            return std::span<const std::pair<int, int>>(behindGateKeyed)
                .subspan(behindGateKeyedStart[g], behindGateKeyedStart[g + 1] - behindGateKeyedStart[g]);
        }
    };
    // A behaviour authored on a state or machine: its registered type and its field values.
    struct Behaviour {
        std::string type;
        std::shared_ptr<const nlohmann::json> fields;  // the authored record, read once
        std::string where;  // the full path of the state or machine that carries it
    };
    struct ClipSlot {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };

    // Parses a controller; every problem (an undeclared parameter, a transition to nowhere, a
    // missing clip) is appended to `problems` and the faulty piece left out. Null when the text
    // is not a JSON object.
    static std::shared_ptr<const AnimatorController> Parse(std::string name, std::string_view text,
                                                           std::vector<std::string>& problems);
    // Loaded once per world by asset name, from the build's pre-parsed form when there is one of
    // exactly the asset's text (see PreparsedController), else parsed; problems are logged. Null
    // when missing or unreadable.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetName);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }
    // Where the parameter gates any-state transitions: (layer, place in its anyStateGates) pairs.
    std::span<const std::pair<int, int>> GatesOf(int parameter) const {
        return std::span<const std::pair<int, int>>(gatesOf_).subspan(
            gatesOfStart_[parameter], gatesOfStart_[parameter + 1] - gatesOfStart_[parameter]);
    }
    const std::vector<Machine>& machines() const { return machines_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Behaviour>& behaviours() const { return behaviours_; }
    const std::vector<ClipSlot>& clipSlots() const { return clipSlots_; }

    int FindParameter(int nameHash) const;
    // The parameter of exactly this name, kNone when none has it.
    int FindParameterNamed(std::string_view name) const {
        if (name.empty() || parameterByName_.empty()) return kNone;
        for (size_t slot = NameSlot(name);; slot = (slot + 1) & (parameterByName_.size() - 1)) {
            const int index = parameterByName_[slot];
            if (index == kNone || parameters_[index].name == name) return index;
        }
    }
    // A state by full-path hash, else by short-name hash, on the layer (any layer when -1).
    int FindState(int hash, int layer = -1) const;
    int FindClipSlot(std::string_view name) const;

    const AnimatorController& graph() const override { return *this; }
    std::shared_ptr<const AnimationClip> clipInSlot(int slot) const override;
    const AnimatorController* playsClipsOf() const override { return this; }

  private:
    friend class ControllerReader;
    friend class PreparsedController;
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    // (name hash, index) of every parameter, by hash: the game looks parameters up every frame.
    std::vector<std::pair<int, int>> parameterByHash_;
    // Parameter indices by a few letters of their name, each from its NameSlot on to the first empty
    // (kNone) slot; at most a quarter full, so a name is found or missed in a look or two.
    std::vector<int> parameterByName_;
    size_t NameSlot(std::string_view name) const {
        const auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(name[i])); };
        const size_t n = name.size();
        const uint32_t h = static_cast<uint32_t>(n) * 131 + at(0) * 31 + at(n / 2) * 7 + at(n - 1);
        return (h * 0x9E3779B1u) >> (32 - nameBits_);
    }
    int nameBits_ = 2;
    // By parameter, those of p from gatesOfStart_[p] to gatesOfStart_[p + 1].
    std::vector<std::pair<int, int>> gatesOf_;
    std::vector<int> gatesOfStart_;
    std::vector<Layer> layers_;
    std::vector<Machine> machines_;
    std::vector<State> states_;
    // (hash, index) of every state by its full path's hash and by its short name's, in order: the
    // game plays states by name.
    std::vector<std::pair<int, int>> stateByPath_;
    std::vector<std::pair<int, int>> stateByName_;
    std::vector<Behaviour> behaviours_;
    std::vector<ClipSlot> clipSlots_;
};

}  // namespace engine
