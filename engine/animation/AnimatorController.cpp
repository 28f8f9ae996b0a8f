/*
 * Turns a controller's JSON text into a graph of layers, machines, states and transitions, held in
 * flat vectors that refer to one another by index, and answers lookups on it. Load tries the
 * cache, then a preparsed controller, then the asset's text through Parse, which hands a new
 * controller to ControllerReader and returns null when no layer came out of it. The reader
 * collects what can be named, links the transitions, then derives sorted tables, and each stage
 * relies on the earlier ones being complete. Bad input adds a line to a shared problem list, and
 * as a rule reading goes on with the next record.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PreparsedController.h"

namespace engine {

using json = nlohmann::json;

// Asks clipInSlot for each slot of the graph in order and drops nothing, so an index in the result
// is also the slot number, and a slot whose clip is null stays in the list as null.
std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (int slot = 0; slot < static_cast<int>(graph().clipSlots().size()); ++slot)
        clips.push_back(clipInSlot(slot));
    return clips;
}

// Builds a controller in two passes: first every parameter, machine and state (so paths can
// point forward), then the transitions between them.
class ControllerReader {
  public:
    ControllerReader(AnimatorController& c, std::vector<std::string>& problems)
        : c_(c), problems_(problems) {}

    // The order of the calls matters. Conditions and speed parameters look up declared parameters,
    // states look up inline clips, and the tables built at the end need the transition lists that
    // ResolvePending fills.
    void Read(const json& root) {
        ReadParameters(root);
        ListParameterNames();
        ReadClips(root);
        auto layers = root.find("layers");
        if (layers == root.end() || !layers->is_array() || layers->empty()) {
            Problem("has no layers");
            return;
        }
        for (const json& layer : *layers) ReadLayer(layer);
        // By now each layer, machine and state has its final index and its path is registered, so
        // a transition may name a state that is written later in the JSON.
        for (const Pending& p : pending_) ResolvePending(p);
        for (AnimatorController::Machine& m : c_.machines_) KeyEntries(m);
        for (AnimatorController::State& s : c_.states_) ListExitTimes(s);
        // Each table holds (hash, state index) pairs. Sorting them lets FindState use a binary
        // search, and states that share a hash, such as an "Idle" in two layers, end up next to
        // each other in index order.
        for (int s = 0; s < static_cast<int>(c_.states_.size()); ++s) {
            c_.stateByPath_.emplace_back(c_.states_[s].fullPathHash, s);
            c_.stateByName_.emplace_back(c_.states_[s].shortNameHash, s);
        }
        std::sort(c_.stateByPath_.begin(), c_.stateByPath_.end());
        std::sort(c_.stateByName_.begin(), c_.stateByName_.end());
        for (AnimatorController::Layer& l : c_.layers_) {
            // The start lists hold one element more than there are gates. What lies behind gate g
            // runs from start[g] up to but not including start[g + 1], so the leading 0 is needed
            // for the first gate.
            l.behindGateStart.push_back(0);
            l.behindGateKeyedStart.push_back(0);
            // Example: any-state transitions 0, 2 and 3 have gate A and ask x for 1, 1 and 0,
            // while transition 1 has gate B and no Equals condition. Gate A gets key x and the
            // sorted pairs (0,3), (1,0), (1,2); gate B gets no key and puts 1 in behindGate. With
            // A first, behindGateStart becomes 0, 0, 1 and behindGateKeyedStart becomes 0, 3, 3.
            for (int gate : l.anyStateGates) {
                std::vector<int> behind;
                for (size_t i = 0; i < l.anyState.size(); ++i)
                    if (l.anyStateGateOf[i] == gate) behind.push_back(static_cast<int>(i));
                // Two transitions asking the same parameter are enough for a key here, while the
                // entry list of a machine needs eight.
                const int key = KeyOf(l.anyState, behind, 2);
                l.gateKey.push_back(key);
                std::vector<std::pair<int, int>>& keyed = l.behindGateKeyed;
                const size_t from = keyed.size();
                for (int i : behind) {
                    // Without a key each transition behind the gate goes to behindGate. With one,
                    // only those that don't ask the key parameter for a value go there, so a
                    // transition is in exactly one of the two lists.
                    if (const AnimatorController::Condition* c =
                            key == AnimatorController::kNone ? nullptr : Key(l.anyState[i], key))
                        keyed.emplace_back(static_cast<int>(c->threshold), i);
                    else
                        l.behindGate.push_back(i);
                }
                // Only the part added for this gate is sorted. Sorting the whole vector would mix
                // the gates' ranges and make the start offsets meaningless.
                std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(from), keyed.end());
                l.behindGateStart.push_back(static_cast<int>(l.behindGate.size()));
                l.behindGateKeyedStart.push_back(static_cast<int>(keyed.size()));
            }
        }
        // Inverts the gate lists: for parameter p, the pairs in gatesOf_ from gatesOfStart_[p] up
        // to gatesOfStart_[p + 1] name the layers it gates and its position in each layer's
        // anyStateGates. A parameter that gates nothing gets an empty range, so p can index the
        // starts directly.
        c_.gatesOfStart_.push_back(0);
        for (size_t p = 0; p < c_.parameters_.size(); ++p) {
            for (size_t l = 0; l < c_.layers_.size(); ++l) {
                const std::vector<int>& gates = c_.layers_[l].anyStateGates;
                for (size_t g = 0; g < gates.size(); ++g)
                    if (gates[g] == static_cast<int>(p))
                        c_.gatesOf_.emplace_back(static_cast<int>(l), static_cast<int>(g));
            }
            c_.gatesOfStart_.push_back(static_cast<int>(c_.gatesOf_.size()));
        }
    }

  private:
    using Kind = AnimatorController::TargetKind;
    // The index counts into states_ or machines_ depending on the kind, so it means nothing
    // without it. Exit is never stored in paths_, since it has no path.
    struct Target {
        Kind kind;
        int index;
    };
    // Transitions wait for the second pass with where they were authored.
    enum class List { State, Entry, Exits, Any };
    // Holds a pointer into the parsed JSON instead of a copy, so the root passed to Read must stay
    // alive and unchanged until the pending lists are resolved.
    struct Pending {
        const json* records;
        List list;
        int owner;    // state, machine or layer index
        int machine;  // the machine paths are relative to
    };

    template <typename... Args>
    void Problem(fmt::format_string<Args...> f, Args&&... args) {
        problems_.push_back(fmt::format("controller \"{}\" ", c_.name_) +
                            fmt::format(f, std::forward<Args>(args)...));
    }

    // A missing key and a value that is not a string both give an empty string, which is why
    // callers test for empty and not for presence.
    static std::string Text(const json& record, const char* key) {
        auto it = record.find(key);
        return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
    }
    // A number beyond float's range or not finite counts as absent.
    static float Number(const json& record, const char* key, float fallback) {
        auto it = record.find(key);
        return it != record.end() ? Json::Float(*it).value_or(fallback) : fallback;
    }
    // Counts one more record of the controller; false, with one line, once past the limit (the
    // reader then stops adding).
    bool Room() {
        // The counter keeps rising past the limit, so the equality test below is true just once
        // and the message is not repeated by the other loops that run into the limit.
        if (++records_ <= Json::kMaxItems) return true;
        if (records_ == Json::kMaxItems + 1)
            Problem(
                "has more than {} parameters, machines, states, transitions and behaviours; the rest "
                "is not read",
                Json::kMaxItems);
        return false;
    }
    // Only a JSON boolean counts; a 1 or the text "true" gives the fallback.
    static bool Flag(const json& record, const char* key, bool fallback) {
        auto it = record.find(key);
        return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
    }
    // The position of the text in the names table is cast straight to the enum, so the table must
    // list the names in the order of the enumerators' values, starting at 0. When nothing matches,
    // out keeps the value it had, which lets callers keep a default.
    template <typename E, size_t N>
    bool ParseEnum(const std::string& text, const std::array<std::string_view, N>& names, E& out) {
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == text) {
                out = static_cast<E>(i);
                return true;
            }
        }
        return false;
    }

    void ReadParameters(const json& root) {
        auto list = root.find("parameters");
        if (list == root.end()) return;
        if (!list->is_array()) {
            Problem("\"parameters\" is not a list");
            return;
        }
        for (const json& p : *list) {
            if (!Room()) return;
            AnimatorControllerParameter parameter;
            parameter.name = p.is_object() ? Text(p, "name") : std::string();
            // The test for an empty name comes first and also stands for a record that is not an
            // object, so the type is read only from an object with a name.
            if (parameter.name.empty() ||
                !ParseEnum(Text(p, "type"), kAnimatorControllerParameterTypeNames, parameter.type)) {
                Problem("has a parameter without a name or a known type: {}", Json::Excerpt(p));
                continue;
            }
            parameter.nameHash = Animator::StringToHash(parameter.name);
            // Duplicates are found by hash, not by text. The first declaration stays and the later
            // one is dropped, so indices already given out don't change.
            if (c_.FindParameter(parameter.nameHash) != AnimatorController::kNone) {
                Problem("declares the parameter \"{}\" twice", parameter.name);
                continue;
            }
            // One default can fill several fields: 3 sets defaultInt to 3 and defaultFloat to 3.0,
            // 2.5 sets only defaultFloat, and true sets only defaultBool. The declared type plays
            // no part here.
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) parameter.defaultBool = d->get<bool>();
                if (d->is_number_integer()) parameter.defaultInt = Json::Int(*d).value_or(0);
                if (d->is_number()) parameter.defaultFloat = Json::Float(*d).value_or(0.0f);
            }
            const std::pair<int, int> entry{parameter.nameHash, static_cast<int>(c_.parameters_.size())};
            // The table is kept sorted on each insert rather than sorted at the end, because
            // FindParameter already searches it for the next parameter's duplicate check.
            c_.parameterByHash_.insert(
                std::lower_bound(c_.parameterByHash_.begin(), c_.parameterByHash_.end(), entry), entry);
            c_.parameters_.push_back(std::move(parameter));
        }
    }

    void ReadClips(const json& root) {
        auto list = root.find("clips");
        if (list == root.end()) return;
        if (!list->is_array()) {
            Problem("\"clips\" is not a list");
            return;
        }
        for (const json& record : *list) {
            if (!Room()) return;
            std::string name = record.is_object() ? Text(record, "name") : std::string();
            if (name.empty()) {
                Problem("has a clip without a name");
                continue;
            }
            std::vector<std::string> clipProblems;
            // Only a clip that parsed is stored, so a name whose record failed is later looked up
            // as an asset by ClipSlot. If a name occurs twice, the later clip replaces the earlier
            // one.
            if (auto clip = AnimationClip::FromJson(name, record, clipProblems)) inline_[name] = clip;
            for (const std::string& p : clipProblems) Problem("{}", p);
        }
    }

    // Finds or creates the slot for a clip name, so states that name the same clip share one slot.
    // A clip defined inside the controller wins over an asset of the same name.
    int ClipSlot(const std::string& name) {
        int slot = c_.FindClipSlot(name);
        if (slot != AnimatorController::kNone) return slot;
        AnimatorController::ClipSlot added{name, nullptr};
        if (auto it = inline_.find(name); it != inline_.end()) {
            added.clip = it->second;
        } else {
            std::vector<std::string> clipProblems;
            added.clip = AnimationClip::Load(name, clipProblems);
            for (const std::string& p : clipProblems) Problem("{}", p);
        }
        // The slot is added whatever the load gave. A second state with this name then finds the
        // slot, and neither loads the clip nor reports its problems again.
        c_.clipSlots_.push_back(std::move(added));
        return static_cast<int>(c_.clipSlots_.size()) - 1;
    }

    // Appends to a list that may already hold inherited behaviours, so the owner's own ones come
    // after those of the machines around it. The list holds indices into behaviours_, where each
    // behaviour is stored once however many states share it.
    void ReadBehaviours(const json& record, const std::string& where, std::vector<int>& into) {
        auto list = record.find("behaviours");
        if (list == record.end()) return;
        if (!list->is_array()) {
            Problem("at \"{}\": \"behaviours\" is not a list", where);
            return;
        }
        for (const json& b : *list) {
            if (!Room()) return;
            std::string type = b.is_object() ? Text(b, "type") : std::string();
            if (type.empty()) {
                Problem("at \"{}\": a behaviour without a type", where);
                continue;
            }
            into.push_back(static_cast<int>(c_.behaviours_.size()));
            // The record is copied, since the parsed JSON is gone once Parse returns but the
            // controller lives on.
            c_.behaviours_.push_back({std::move(type), std::make_shared<const json>(b), where});
        }
    }

    void ReadLayer(const json& record) {
        if (!Room()) return;
        std::string name = record.is_object() ? Text(record, "name") : std::string();
        // Dots separate the parts of a path, so a state named "A.B" could not be told from a state
        // B in a machine A. Layers, machines and states all refuse them.
        if (name.empty() || name.find('.') != std::string::npos) {
            Problem("has a layer without a name, or with a dot in it");
            return;
        }
        AnimatorController::Layer layer;
        layer.name = name;
        layer.weight = Number(record, "weight", 1.0f);
        layer.ikPass = Flag(record, "ikPass", false);
        const int index = static_cast<int>(c_.layers_.size());
        c_.layers_.push_back(layer);
        // The layer's record is read again as its top machine, which therefore has the layer's
        // name and no parent. Full paths in the layer begin with that name.
        int machine = ReadMachine(record, index, AnimatorController::kNone);
        c_.layers_[index].machine = machine;
        // Any-state targets are looked up relative to the layer's top machine, which is why its
        // index is stored as well as the layer's.
        if (auto any = record.find("anyState"); any != record.end())
            pending_.push_back({&*any, List::Any, index, machine});
    }

    // Machines nest at most half of Json::kMaxDepth deep (each level is an object in a list), so
    // this recursion stays shallow.
    int ReadMachine(const json& record, int layer, int parent) {
        AnimatorController::Machine machine;
        machine.name = Text(record, "name");
        machine.fullPath = parent == AnimatorController::kNone
                               ? machine.name
                               : c_.machines_[parent].fullPath + "." + machine.name;
        machine.fullPathHash = Animator::StringToHash(machine.fullPath);
        machine.layer = layer;
        machine.parent = parent;
        // The parent's list is copied before this machine's own behaviours are added. It must
        // already be complete, and it is, because a parent reads its behaviours before it descends
        // into its children.
        if (parent != AnimatorController::kNone) machine.behaviours = c_.machines_[parent].behaviours;
        ReadBehaviours(record, machine.fullPath, machine.behaviours);
        // The machine is stored before its states and children are read, because they look up its
        // path, layer and behaviours by index. From here on it is reached by index only, since
        // reading children grows the vector and can move its elements.
        const int index = static_cast<int>(c_.machines_.size());
        paths_[machine.fullPath] = {Kind::Machine, index};
        c_.machines_.push_back(std::move(machine));

        if (auto states = record.find("states"); states != record.end() && states->is_array()) {
            for (const json& s : *states) ReadState(s, index);
        }
        if (auto machines = record.find("machines"); machines != record.end() && machines->is_array()) {
            for (const json& m : *machines) {
                // Leaves the loop but not the method, so the entry and exit lists are still queued
                // and the machine still gets a default when the limit is reached.
                if (!Room()) break;
                if (!m.is_object() || Text(m, "name").empty() ||
                    Text(m, "name").find('.') != std::string::npos) {
                    Problem("in \"{}\": a machine without a name, or with a dot in it",
                            c_.machines_[index].fullPath);
                    continue;
                }
                ReadMachine(m, layer, index);
            }
        }
        if (auto entry = record.find("entry"); entry != record.end())
            pending_.push_back({&*entry, List::Entry, index, index});
        if (auto exits = record.find("exits"); exits != record.end())
            pending_.push_back({&*exits, List::Exits, index, index});
        // Runs after the machine's own states and nested machines are registered, so the default
        // can name any of them. It is not deferred like transitions, so a path that is only
        // registered later is not found.
        ResolveDefault(index, Text(record, "default"));
        return index;
    }

    void ReadState(const json& record, int machine) {
        if (!Room()) return;
        std::string name = record.is_object() ? Text(record, "name") : std::string();
        if (name.empty() || name.find('.') != std::string::npos) {
            Problem("in \"{}\": a state without a name, or with a dot in it", c_.machines_[machine].fullPath);
            return;
        }
        AnimatorController::State state;
        state.name = name;
        state.fullPath = c_.machines_[machine].fullPath + "." + name;
        state.shortNameHash = Animator::StringToHash(name);
        state.fullPathHash = Animator::StringToHash(state.fullPath);
        state.tag = Text(record, "tag");
        state.tagHash = Animator::StringToHash(state.tag);
        state.layer = c_.machines_[machine].layer;
        state.machine = machine;
        // Leaves before anything is stored, so the first state with this path stays and the second
        // one's clip, behaviours and transitions are ignored.
        if (paths_.count(state.fullPath)) {
            Problem("has \"{}\" twice", state.fullPath);
            return;
        }
        std::string clip = Text(record, "clip");
        // A clip takes precedence, and a duration next to it is not read. The duration serves only
        // states without a clip; one that is present but is not a usable number becomes 1 s
        // through Number's fallback.
        if (!clip.empty()) {
            state.clipSlot = ClipSlot(clip);
        } else if (record.contains("duration")) {
            state.duration = Number(record, "duration", 1.0f);
            if (!(state.duration > 0.0f)) {
                Problem("state \"{}\": duration is not positive; 1 s is used", state.fullPath);
                state.duration = 1.0f;
            }
        }
        state.speed = Number(record, "speed", 1.0f);
        if (std::string speedParameter = Text(record, "speedParameter"); !speedParameter.empty()) {
            state.speedParameter =
                Parameter(speedParameter, state.fullPath, AnimatorControllerParameterType::Float);
        }
        // Flag is not used because there is no fallback to give: without a boolean here the field
        // keeps the value a new State starts with.
        if (auto loop = record.find("loop"); loop != record.end() && loop->is_boolean())
            state.loop = loop->get<bool>();
        state.rootMotion = Flag(record, "rootMotion", true);
        // Starts from the machine's list, which already includes that of its ancestors, so a state
        // carries its full set of behaviours and nobody has to walk up the parents.
        state.behaviours = c_.machines_[machine].behaviours;
        ReadBehaviours(record, state.fullPath, state.behaviours);
        const int index = static_cast<int>(c_.states_.size());
        paths_[state.fullPath] = {Kind::State, index};
        c_.states_.push_back(std::move(state));
        if (auto transitions = record.find("transitions"); transitions != record.end()) {
            pending_.push_back({&*transitions, List::State, index, machine});
        }
    }

    // Returns the index of a declared parameter, or kNone after reporting why. With no type given,
    // any declared parameter will do; conditions use this and check the type against the mode
    // themselves.
    int Parameter(const std::string& name, const std::string& where,
                  std::optional<AnimatorControllerParameterType> type) {
        int index = c_.FindParameter(Animator::StringToHash(name));
        if (index == AnimatorController::kNone) {
            Problem("at \"{}\": the parameter \"{}\" is not declared", where, name);
        } else if (type && c_.parameters_[index].type != *type) {
            Problem("at \"{}\": the parameter \"{}\" is not a {}", where, name,
                    kAnimatorControllerParameterTypeNames[static_cast<int>(*type)]);
            index = AnimatorController::kNone;
        }
        return index;
    }

    // A dotted path below the machine, or a full path from the layer's name.
    std::optional<Target> Find(const std::string& path, int machine) {
        // The relative reading is tried first. In machine "Base.Move", "Run" finds
        // "Base.Move.Run", while "Base.Jump" is first tried as "Base.Move.Base.Jump" and then as
        // written.
        if (auto it = paths_.find(c_.machines_[machine].fullPath + "." + path); it != paths_.end())
            return it->second;
        if (auto it = paths_.find(path); it != paths_.end()) {
            int layer = it->second.kind == Kind::State ? c_.states_[it->second.index].layer
                                                       : c_.machines_[it->second.index].layer;
            // A full path into another layer is treated as not found, so a transition or default
            // given by full path stays within its own layer.
            if (layer == c_.machines_[machine].layer) return it->second;
        }
        return std::nullopt;
    }

    void ResolveDefault(int machine, const std::string& name) {
        AnimatorController::Machine& m = c_.machines_[machine];
        if (!name.empty()) {
            if (std::optional<Target> t = Find(name, machine)) {
                m.defaultKind = t->kind;
                m.defaultTarget = t->index;
                return;
            }
            Problem("machine \"{}\": the default \"{}\" does not exist", m.fullPath, name);
        }
        // Without a usable default, the first stored state directly in the machine is taken, and
        // only if there is none the first child machine. A default that was named but not found is
        // reported and still falls back to this.
        for (int s = 0; s < static_cast<int>(c_.states_.size()); ++s) {
            if (c_.states_[s].machine == machine) {
                m.defaultKind = Kind::State;
                m.defaultTarget = s;
                return;
            }
        }
        // A machine is stored before its children, so their indices are always higher and the
        // search can start just after it.
        for (int child = machine + 1; child < static_cast<int>(c_.machines_.size()); ++child) {
            if (c_.machines_[child].parent == machine) {
                m.defaultKind = Kind::Machine;
                m.defaultTarget = child;
                return;
            }
        }
        Problem("machine \"{}\" has no state", m.fullPath);
    }

    // machineList is true for the entry and exits lists and false for those of a state or of any
    // state. Nothing is returned when the transition must be dropped, and the reason has then been
    // reported.
    std::optional<AnimatorController::Transition> ReadTransition(const json& record, int machine,
                                                                 const std::string& where, bool machineList) {
        AnimatorController::Transition t;
        if (!record.is_object()) {
            Problem("at \"{}\": a transition is not an object", where);
            return std::nullopt;
        }
        // An exit wins over a "to" in the same record, and the target index is left untouched.
        if (Flag(record, "exit", false)) {
            t.targetKind = Kind::Exit;
            if (c_.machines_[machine].parent == AnimatorController::kNone && machineList) {
                Problem("at \"{}\": the layer's own machine has no exit", where);
                return std::nullopt;
            }
        } else {
            std::string to = Text(record, "to");
            std::optional<Target> target = to.empty() ? std::nullopt : Find(to, machine);
            if (!target) {
                Problem("at \"{}\": the transition's target \"{}\" does not exist", where, to);
                return std::nullopt;
            }
            t.targetKind = target->kind;
            t.target = target->index;
        }
        if (auto conditions = record.find("conditions"); conditions != record.end()) {
            if (!conditions->is_array()) {
                Problem("at \"{}\": \"conditions\" is not a list", where);
                return std::nullopt;
            }
            for (const json& c : *conditions) {
                if (!Room()) return std::nullopt;
                std::optional<AnimatorController::Condition> condition = ReadCondition(c, where);
                // One bad condition drops the whole transition. Keeping it with the others would
                // let it fire more easily than its author wrote.
                if (!condition) return std::nullopt;
                t.conditions.push_back(*condition);
                // The gate is the parameter of the first If condition. ReadCondition accepts If
                // only for a Bool or a Trigger, and as all conditions belong to one transition, it
                // can't be taken while that parameter is off.
                if (t.gate == AnimatorController::kNone && condition->mode == AnimatorConditionMode::If)
                    t.gate = condition->parameter;
                if (c_.parameters_[condition->parameter].type == AnimatorControllerParameterType::Trigger)
                    t.triggers.push_back(condition->parameter);
            }
        }
        // The presence of the key is what counts: an exit time that is not a usable number still
        // gives the transition one, at 1.0.
        if (record.contains("exitTime")) {
            t.hasExitTime = true;
            t.exitTime = Number(record, "exitTime", 1.0f);
        }
        // A state's or any-state transition with neither would have nothing to wait for. Entry and
        // exits lists may hold unconditional ones, which can serve as the last choice.
        if (!machineList && !t.hasExitTime && t.conditions.empty()) {
            Problem("at \"{}\": a transition needs a condition or an exit time", where);
            return std::nullopt;
        }
        t.duration = Number(record, "duration", 0.0f);
        t.fixedDuration = Flag(record, "fixedDuration", true);
        t.offset = Number(record, "offset", 0.0f);
        t.canTransitionToSelf = Flag(record, "canTransitionToSelf", true);
        // An unknown interruption is reported, but unlike the problems above it doesn't drop the
        // transition, which keeps its default source.
        if (std::string interruption = Text(record, "interruption");
            !interruption.empty() &&
            !ParseEnum(interruption, kTransitionInterruptionSourceNames, t.interruption)) {
            Problem("at \"{}\": unknown interruption \"{}\"", where, interruption);
        }
        return t;
    }

    std::optional<AnimatorController::Condition> ReadCondition(const json& c, const std::string& where) {
        using Mode = AnimatorConditionMode;
        using Type = AnimatorControllerParameterType;
        std::string name = c.is_object() ? Text(c, "parameter") : std::string();
        int parameter = name.empty() ? AnimatorController::kNone : Parameter(name, where, std::nullopt);
        if (parameter == AnimatorController::kNone) {
            if (name.empty()) Problem("at \"{}\": a condition without a parameter", where);
            return std::nullopt;
        }
        AnimatorController::Condition condition;
        condition.parameter = parameter;
        condition.threshold = Number(c, "threshold", 0.0f);
        std::string mode = Text(c, "mode");
        if (!mode.empty() && !ParseEnum(mode, kAnimatorConditionModeNames, condition.mode)) {
            Problem("at \"{}\": unknown condition mode \"{}\"", where, mode);
            return std::nullopt;
        }
        Type type = c_.parameters_[parameter].type;
        condition.ofFloat = type == Type::Float;
        // Bool and Trigger take If and IfNot, Float takes Greater and Less, and Int takes those
        // two plus Equals and NotEqual. An Equals condition is therefore always on an Int, which
        // Key relies on.
        bool flag = type == Type::Bool || type == Type::Trigger;
        bool fits = flag ? (condition.mode == Mode::If || condition.mode == Mode::IfNot)
                         : (condition.mode == Mode::Greater || condition.mode == Mode::Less ||
                            (type == Type::Int &&
                             (condition.mode == Mode::Equals || condition.mode == Mode::NotEqual)));
        // Without a written mode the condition has the mode it was created with. That is accepted
        // for a Bool or Trigger only; a number must say how it is compared.
        if (mode.empty() && !flag) fits = false;
        if (!fits) {
            Problem("at \"{}\": the condition on \"{}\" needs a mode for a {}", where, name,
                    kAnimatorControllerParameterTypeNames[static_cast<int>(type)]);
            return std::nullopt;
        }
        return condition;
    }

    // Builds an open-addressing table from names to parameter indices. Its size is a power of two,
    // so the mask can wrap the probe, and at least four times the number of parameters, so a free
    // slot always turns up. Five parameters need 20 slots, which means 32 unless the table already
    // starts larger.
    void ListParameterNames() {
        while ((size_t{1} << c_.nameBits_) < 4 * c_.parameters_.size()) ++c_.nameBits_;
        c_.parameterByName_.assign(size_t{1} << c_.nameBits_, AnimatorController::kNone);
        const size_t mask = c_.parameterByName_.size() - 1;
        for (size_t p = 0; p < c_.parameters_.size(); ++p) {
            size_t slot = c_.NameSlot(c_.parameters_[p].name);
            while (c_.parameterByName_[slot] != AnimatorController::kNone) slot = (slot + 1) & mask;
            c_.parameterByName_[slot] = static_cast<int>(p);
        }
    }

    // The first condition of a transition that asks an int parameter for a value, or null.
    static const AnimatorController::Condition* Key(const AnimatorController::Transition& t, int parameter) {
        for (const AnimatorController::Condition& c : t.conditions)
            if (c.mode == AnimatorConditionMode::Equals && c.parameter == parameter) return &c;
        return nullptr;
    }

    // The int parameter most of the listed transitions ask a value of, when enough do for a list
    // by value to pay; else kNone.
    int KeyOf(const std::vector<AnimatorController::Transition>& list, const std::vector<int>& among,
              size_t keyedAtLeast) const {
        std::map<int, size_t> asked;
        for (int i : among) {
            const AnimatorController::Transition& t = list[i];
            for (const AnimatorController::Condition& c : t.conditions) {
                // Comparing addresses counts only the first Equals condition a transition has on a
                // parameter, so one that asks the same parameter twice still adds one to the
                // count.
                if (c.mode == AnimatorConditionMode::Equals && Key(t, c.parameter) == &c &&
                    c_.parameters_[c.parameter].type == AnimatorControllerParameterType::Int)
                    ++asked[c.parameter];
            }
        }
        // The map is ordered by parameter index and max_element returns the first maximum, so a
        // tie goes to the parameter declared first. With a minimum of 8, counts of 9 and 3 pick
        // the first parameter, while 7 and 3 pick none.
        auto most = std::max_element(asked.begin(), asked.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == asked.end() || most->second < keyedAtLeast ? AnimatorController::kNone : most->first;
    }

    // Keys the entries on the int parameter most of them ask a value of.
    void KeyEntries(AnimatorController::Machine& m) {
        // Every entry ends up either in entryByKey, as a pair of value and index, or in
        // entryUnkeyed. Both keep the index into entry, so the authored order can still be told
        // across the two lists.
        std::vector<int> all(m.entry.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        m.entryKey = KeyOf(m.entry, all, 8);
        if (m.entryKey == AnimatorController::kNone) return;
        for (size_t i = 0; i < m.entry.size(); ++i) {
            if (const AnimatorController::Condition* c = Key(m.entry[i], m.entryKey))
                m.entryByKey.emplace_back(static_cast<int>(c->threshold), static_cast<int>(i));
            else
                m.entryUnkeyed.push_back(static_cast<int>(i));
        }
        // Sorting by value and then by index allows a binary search on the value and keeps entries
        // that ask for the same value in their authored order.
        std::sort(m.entryByKey.begin(), m.entryByKey.end());
    }

    // Collects the exit times that can matter while this state plays: those of its own transitions
    // and those of its layer's any-state transitions. Times 0.9, 0.5 and 0.9 become 0.5, 0.9. It
    // must run after the pending lists are resolved, since both sources are empty before that.
    void ListExitTimes(AnimatorController::State& s) {
        const AnimatorController::Layer& layer = c_.layers_[s.layer];
        auto add = [&](const std::vector<AnimatorController::Transition>& list) {
            for (const AnimatorController::Transition& t : list)
                if (t.hasExitTime) s.exitTimes.push_back(t.exitTime);
        };
        add(s.transitions);
        if (layer.anyStateExitTime) add(layer.anyState);
        std::sort(s.exitTimes.begin(), s.exitTimes.end());
        s.exitTimes.erase(std::unique(s.exitTimes.begin(), s.exitTimes.end()), s.exitTimes.end());
    }

    void ResolvePending(const Pending& p) {
        if (!p.records->is_array()) {
            Problem("has a transition list that is not a list");
            return;
        }
        for (const json& record : *p.records) {
            if (!Room()) return;
            switch (p.list) {
                case List::State: {
                    // Holding a reference is fine here, because reading transitions adds no
                    // states, machines or layers and so can't move the elements.
                    AnimatorController::State& s = c_.states_[p.owner];
                    if (auto t = ReadTransition(record, p.machine, s.fullPath, false))
                        s.transitions.push_back(*t);
                    break;
                }
                case List::Entry: {
                    AnimatorController::Machine& m = c_.machines_[p.owner];
                    auto t = ReadTransition(record, p.machine, m.fullPath + " entry", true);
                    if (t && t->targetKind == Kind::Exit)
                        Problem("at \"{}\": an entry cannot exit", m.fullPath);
                    // Exits are tested again for entries, since ReadTransition refuses them only
                    // in a layer's top machine and a nested machine's entry gets past it.
                    if (t && t->targetKind != Kind::Exit) m.entry.push_back(*t);
                    break;
                }
                case List::Exits: {
                    AnimatorController::Machine& m = c_.machines_[p.owner];
                    std::string from = record.is_object() ? Text(record, "from") : std::string();
                    // The source must be a direct child of the machine that owns the list; a state
                    // or a machine nested deeper is reported and skipped. The break leaves only
                    // the switch, so the next record is still read.
                    std::optional<Target> child = from.empty() ? std::nullopt : Find(from, p.machine);
                    if (!child || child->kind != Kind::Machine ||
                        c_.machines_[child->index].parent != p.owner) {
                        Problem("at \"{}\": \"{}\" is not a machine in it", m.fullPath, from);
                        break;
                    }
                    if (auto t = ReadTransition(record, p.machine, m.fullPath + " exits", true)) {
                        t->from = child->index;
                        m.exits.push_back(*t);
                    }
                    break;
                }
                case List::Any: {
                    AnimatorController::Layer& l = c_.layers_[p.owner];
                    auto t = ReadTransition(record, p.machine, l.name + " any state", false);
                    if (t && t->targetKind == Kind::Exit) Problem("at \"{}\": any state cannot exit", l.name);
                    if (t && t->targetKind != Kind::Exit) {
                        l.anyStateExitTime = l.anyStateExitTime || t->hasExitTime;
                        // Set once any transition in the list has no gate. Such transitions are in
                        // no gate's list, so checking the gates alone would miss them.
                        l.anyStateUngated = l.anyStateUngated || t->gate == AnimatorController::kNone;
                        if (t->gate != AnimatorController::kNone &&
                            std::find(l.anyStateGates.begin(), l.anyStateGates.end(), t->gate) ==
                                l.anyStateGates.end())
                            l.anyStateGates.push_back(t->gate);
                        // Grows in step with anyState, one gate per transition. Read uses the
                        // shared index to collect what lies behind each gate, so the two must
                        // always be appended to together.
                        l.anyStateGateOf.push_back(t->gate);
                        l.anyState.push_back(*t);
                    }
                    break;
                }
            }
        }
    }

    AnimatorController& c_;
    std::vector<std::string>& problems_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> inline_;
    // Maps full dotted paths to states and machines of all layers. It serves both target lookup
    // and the check for duplicate states.
    std::map<std::string, Target> paths_;
    std::vector<Pending> pending_;
    int records_ = 0;
};

// Returns a controller even when problems were found, as long as one layer was read, so a caller
// must look at the problem list and not only at the result.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string name, std::string_view text,
                                                                    std::vector<std::string>& problems) {
    std::string error;
    json root = Json::Parse(text, error);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(fmt::format("controller \"{}\" is not a JSON object{}", name,
                                       error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    std::shared_ptr<AnimatorController> controller(new AnimatorController(std::move(name)));
    // The reader and its pointers into root live only for this statement, well within the lifetime
    // of root.
    ControllerReader(*controller, problems).Read(root);
    if (controller->layers_.empty()) return nullptr;
    return controller;
}

// Problems are logged even when a controller is returned, and only on the call that builds it, as
// later calls are served from the cache. A failure is not cached, so the next call for the same
// name tries again.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetName) {
    auto& cache = AnimationSystem::state().controllers;
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    std::vector<std::string> problems;
    std::shared_ptr<const AnimatorController> controller = PreparsedController::Load(assetName, problems);
    if (!controller) {
        std::optional<std::string> text = Resources::LoadText(assetName);
        if (!text) {
            Log::Error("[Animation] controller \"{}\" not found", assetName);
            return nullptr;
        }
        controller = Parse(std::string(assetName), *text, problems);
    }
    for (const std::string& problem : problems) Log::Error("[Animation] {}", problem);
    if (controller) cache.emplace(std::string(assetName), controller);
    return controller;
}

// Binary search for the first entry not below the hash; it needs parameterByHash_ sorted. Returns
// the parameter's index, or kNone when the hash is not there.
int AnimatorController::FindParameter(int nameHash) const {
    auto found =
        std::lower_bound(parameterByHash_.begin(), parameterByHash_.end(), nameHash,
                         [](const std::pair<int, int>& entry, int hash) { return entry.first < hash; });
    return found != parameterByHash_.end() && found->first == nameHash ? found->second : kNone;
}

// The hash may be that of a full path or of a short name, and full paths are tried first. A
// negative layer accepts any layer; a match in the wrong layer is passed over and the search goes
// on. Among equal hashes the state with the lowest index wins.
int AnimatorController::FindState(int hash, int layer) const {
    for (const std::vector<std::pair<int, int>>* by : {&stateByPath_, &stateByName_}) {
        // Starting from kNone finds the first entry with this hash only as long as kNone sorts
        // below every state index.
        for (auto it = std::lower_bound(by->begin(), by->end(), std::pair<int, int>{hash, kNone});
             it != by->end() && it->first == hash; ++it) {
            if (layer < 0 || states_[it->second].layer == layer) return it->second;
        }
    }
    return kNone;
}

// Compares the names one by one, since slots are kept in the order they were first used and states
// refer to them by that position.
int AnimatorController::FindClipSlot(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(clipSlots_.size()); ++i) {
        if (clipSlots_[i].name == name) return i;
    }
    return kNone;
}

// Any slot outside the list gives null, so a state without a clip can pass its kNone here. A valid
// slot may also hold null, so null alone doesn't tell which it was.
std::shared_ptr<const AnimationClip> AnimatorController::clipInSlot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(clipSlots_.size()) ? clipSlots_[slot].clip : nullptr;
}

}  // namespace engine
