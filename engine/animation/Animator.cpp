#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateScope.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorListener.h"
#include "engine/animation/StateBehaviourTypes.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
namespace {

uint64_t NextBehaviourSet() {
    static std::atomic<uint64_t> sets{0};
    return ++sets;
}

constexpr int kNone = AnimatorController::kNone;
constexpr double kSecondsEpsilon = 1e-9;
constexpr double kNormalizedEpsilon = 1e-6;
// Bounds the pieces of time between exit points and transition ends in one update; a frame never
// comes near it unless the data is broken.
constexpr int kMaxSubSteps = 32;
constexpr double kExitPointMargin = 1e-3;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

std::string Named(std::string_view name, int hash) {
    return name.empty() ? fmt::format("#{}", hash) : fmt::format("\"{}\"", name);
}

// Of the list, those keyed on `value` and the unkeyed ones, in the list's order, until `take` takes
// one: the others ask their key for another value, so cannot pass. The one taken, or null.
template <typename Take>
const AnimatorController::Transition* FirstKeyed(const std::vector<AnimatorController::Transition>& list,
                                                 std::span<const std::pair<int, int>> byKey, int value,
                                                 std::span<const int> unkeyed, const Take& take) {
    auto keyed = std::lower_bound(byKey.begin(), byKey.end(), std::pair<int, int>{value, -1});
    auto other = unkeyed.begin();
    for (;;) {
        const bool keyedLeft = keyed != byKey.end() && keyed->first == value;
        const bool otherLeft = other != unkeyed.end();
        if (!keyedLeft && !otherLeft) return nullptr;
        const int i = keyedLeft && (!otherLeft || keyed->second < *other) ? (keyed++)->second : *other++;
        if (take(list[i])) return &list[i];
    }
}

// The layer's any-state transitions that can pass as its gates stand (`open` of a gate, `key` the
// value of an int parameter), in their order, until `take` takes one: while one gate alone is set
// only those behind it, none while no gate is set and each has one. The one taken, or null.
template <typename Open, typename Key, typename Take>
const AnimatorController::Transition* FirstAnyState(const AnimatorController::Layer& l, int openGates,
                                                    int openPlaces, const Open& open, const Key& key,
                                                    const Take& take) {
    if (!l.anyStateUngated && openGates == 1) {
        const int g = openPlaces - 1;
        const int keyParameter = l.gateKey[g];
        return FirstKeyed(l.anyState, l.KeyedBehindGate(g), keyParameter == kNone ? 0 : key(keyParameter),
                          l.BehindGate(g), take);
    } else if (l.anyStateUngated || openGates > 1) {
        for (size_t i = 0; i < l.anyState.size(); ++i) {
            const int gate = l.anyStateGateOf[i];
            if (gate != kNone && !open(gate)) continue;
            if (take(l.anyState[i])) return &l.anyState[i];
        }
    }
    return nullptr;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) crc = kCrcTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

Animator::Animator() {
    AnimationSystem::Add(this);
    machineCalls_.reserve(16);
    listeners_.reserve(8);
}

Animator::~Animator() {
    assert(!stepping_ && "an animation callback must not destroy its animator immediately; use Destroy");
    AnimationSystem::Remove(this);
}

void Animator::Fields(FieldVisitor& v) {
    Sync();
    v.Field("controller", controllerName_);
    v.Field("speed", speed_);
    v.Field("applyRootMotion", applyRootMotion_);
}

void Animator::Awake() {
    if (graph_ || controllerName_.empty()) return;
    if (auto controller = AnimatorController::Load(controllerName_)) SetRuntimeAnimatorController(controller);
}

void Animator::OnEnable() { AnimationSystem::SetAwake(this, true); }
void Animator::OnDisable() {
    Sync();
    AnimationSystem::SetAwake(this, false);
}

// ---- binding ----

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    Sync();
    ++generation_;
    if (stepping_) {  // a callback rebinds: what it runs in stays alive until the update unwinds
        retiredController_ = controller_;
        for (auto& b : behaviours_) retired_.push_back(std::move(b));
    } else {
        Shelve();
    }
    controller_ = std::move(controller);
    graph_ = controller_ ? &controller_->graph() : nullptr;
    lastFound_ = {};
    behaviours_.clear();
    behaviourOf_.clear();
    behaviourSet_ = NextBehaviourSet();
    values_.clear();
    ++valuesVersion_;
    ++runVersion_;
    layers_.clear();
    clips_.reset();
    stateClips_.clear();
    deltaPosition_ = Vector3::zero();
    deltaTurn_ = 0.0f;
    if (!graph_) return;
    controllerName_ = graph_->name();
    const uint64_t hooksOf = TakeShelvedClips();
    if (!hooksOf) ResolveClips();
    ikPass_ =
        std::any_of(graph_->layers().begin(), graph_->layers().end(), [](const auto& l) { return l.ikPass; });
    MakeBehaviours();
    // Kept clips carry the hooks of the behaviours they were bound with, and a behaviour's answer
    // stands as long as it does.
    if (hooksOf != behaviourSet_)
        for (size_t state = 0; state < stateClips_.size(); ++state) stateClips_[state].hooks = HooksOf(state);
    startPosition_ = transform()->position();
    startRotation_ = transform()->rotation();
    BindStart& start = clips_->start;
    if (start.valid) {  // worked out by an earlier binding with these same clips
        values_ = start.values;
        layers_ = start.layers;
        valuesVersion_ += start.valueChanges;
        machineCalls_.clear();
        return;
    }
    const uint64_t valuesBefore = valuesVersion_;
    for (const AnimatorControllerParameter& p : graph_->parameters()) {
        values_.push_back({p.defaultFloat, p.defaultInt,
                           p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool});
    }
    for (const AnimatorController::Layer& layer : graph_->layers()) {
        LayerRun run;
        run.weight = layer.weight;
        int state = Resolve(Kind::Machine, layer.machine, layer.machine, false);
        if (state != kNone) {
            run.current = StartSlot(state, 0.0);
            run.enterPending = true;
        }
        layers_.push_back(run);
    }
    for (size_t parameter = 0; parameter < values_.size(); ++parameter) {
        if (!values_[parameter].b) continue;
        for (const auto& [layer, place] : graph_->GatesOf(static_cast<int>(parameter))) {
            ++layers_[layer].openGates;
            layers_[layer].openPlaces ^= place + 1;
        }
    }
    machineCalls_.clear();
    start = {true, values_, layers_, valuesVersion_ - valuesBefore};
}

void Animator::Shelve() {
    constexpr size_t kShelved = 4;
    if (!graph_ || behaviourOf_.empty()) return;
    if (shelf_.size() >= kShelved) shelf_.erase(shelf_.begin());
    shelf_.push_back({controller_, behavioursVersion_, std::move(behaviours_), std::move(behaviourOf_),
                      behaviourSet_, true, clipsVersion_, std::move(clips_), std::move(stateClips_)});
}

// The clips this controller gave when it was bound before, unless its clips changed since; the
// behaviour set their hooks were worked out for, or 0 when none were kept.
uint64_t Animator::TakeShelvedClips() {
    auto kept = std::find_if(shelf_.begin(), shelf_.end(), [&](const Shelved& s) {
        return s.hasClips && s.controller == controller_ && s.clipsVersion == controller_->clipsVersion();
    });
    if (kept == shelf_.end()) return 0;
    clips_ = std::move(kept->clips);
    stateClips_ = std::move(kept->stateClips);
    kept->hasClips = false;
    clipsVersion_ = kept->clipsVersion;
    ++runVersion_;
    return kept->set;
}

void Animator::MakeBehaviours() {
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& prototypes = Prototypes(calls_);
    behavioursVersion_ = AnimationSystem::state().typesVersion;
    auto shelved = std::find_if(shelf_.begin(), shelf_.end(), [&](const Shelved& s) {
        return &s.controller->graph() == graph_ && s.version == behavioursVersion_;
    });
    if (shelved != shelf_.end()) {
        behaviours_ = std::move(shelved->behaviours);
        behaviourOf_ = std::move(shelved->behaviourOf);
        behaviourSet_ = shelved->set;
        shelf_.erase(shelved);
        for (size_t b = 0; b < behaviourOf_.size(); ++b)
            if (StateMachineBehaviour* behaviour = behaviourOf_[b])
                behaviour->assign_(*behaviour, *prototypes[b]);
        return;
    }
    // The block is laid out once to size it, then again to fill it.
    size_t bytes = sizeof(BehaviourBlock);
    size_t align = alignof(BehaviourBlock);
    size_t count = 0;
    auto placed = [&bytes](const StateMachineBehaviour& p) {
        return (bytes + p.align_ - 1) / p.align_ * p.align_;
    };
    for (const std::unique_ptr<StateMachineBehaviour>& prototype : prototypes) {
        if (!prototype) continue;
        bytes = placed(*prototype) + prototype->size_;
        align = std::max<size_t>(align, prototype->align_);
        ++count;
    }
    behaviours_.reserve(count);
    behaviourOf_.reserve(prototypes.size());
    BehaviourBlock* block = nullptr;
    if (bytes > sizeof(BehaviourBlock))
        block =
            new (::operator new (bytes, std::align_val_t{align})) BehaviourBlock{0, std::align_val_t{align}};
    bytes = sizeof(BehaviourBlock);
    for (const std::unique_ptr<StateMachineBehaviour>& prototype : prototypes) {
        StateMachineBehaviour* made = nullptr;
        if (prototype) {
            const size_t at = placed(*prototype);
            made = prototype->copyAt_(reinterpret_cast<std::byte*>(block) + at, *prototype);
            ++block->live;
            bytes = at + prototype->size_;
            behaviours_.emplace_back(made, BehaviourRelease{block});
        }
        behaviourOf_.push_back(made);
    }
}

void BehaviourRelease::operator()(StateMachineBehaviour* behaviour) const {
    behaviour->~StateMachineBehaviour();
    if (--block->live) return;
    const std::align_val_t align = block->align;
    block->~BehaviourBlock();
    ::operator delete(block, align);
}

const std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::Prototypes(
    std::shared_ptr<const BehaviourCalls>& calls) {
    AnimationSystem::State& s = AnimationSystem::state();
    auto found = s.prototypes.find(graph_);
    if (found != s.prototypes.end() && !found->second->owner.expired()) {
        calls = std::shared_ptr<const BehaviourCalls>(found->second, &found->second->calls);
        return found->second->list;
    }
    std::erase_if(s.prototypes, [](const auto& entry) { return entry.second->owner.expired(); });
    std::shared_ptr<AnimationSystem::Prototypes>& entry = s.prototypes[graph_];
    entry = std::make_shared<AnimationSystem::Prototypes>();
    AnimationSystem::Prototypes& made = *entry;
    made.owner = graph_->weak_from_this();
    // One scope for them all: each behaviour's place is set before its fields are read.
    TemplateScope scope(graph_->name(), gameObject());
    for (const AnimatorController::Behaviour& authored : graph_->behaviours()) {
        std::unique_ptr<StateMachineBehaviour> behaviour = StateBehaviourTypes::Create(authored.type);
        if (!behaviour) {
            Log::Error(
                "[Animator] \"{}\": behaviour type \"{}\" at \"{}\" of controller \"{}\" is not registered",
                name(), authored.type, authored.where, graph_->name());
            made.list.push_back(nullptr);
            continue;
        }
        scope.SetLocation(authored.where, authored.type);
        FieldVisitor visitor(*authored.fields, scope);
        behaviour->Fields(visitor);
        for (const std::string& key : visitor.UnusedKeys())
            scope.Warning(fmt::format("unknown field \"{}\"", key));
        made.list.push_back(std::move(behaviour));
    }
    // A state's behaviours are mostly its machines' ones, and most leave most callbacks alone.
    BehaviourCalls& byState = made.calls;
    byState.start.push_back(0);
    std::vector<uint8_t> acts;  // by the state's behaviours: the callbacks each may act on there
    for (const AnimatorController::State& state : graph_->states()) {
        acts.clear();
        for (int b : state.behaviours)
            acts.push_back(
                made.list[b] ? made.list[b]->overrides_ & made.list[b]->CallbacksIn(state.fullPathHash) : 0);
        bool movesTaken = false;
        for (int callback = 0; callback < BehaviourCalls::kCallbacks; ++callback) {
            const size_t from = byState.calls.size();
            bool onlyTake = true;
            for (size_t i = 0; i < state.behaviours.size(); ++i)
                if (acts[i] & (1u << callback)) {
                    const int b = state.behaviours[i];
                    byState.calls.push_back(b);
                    onlyTake = onlyTake && made.list[b]->onlyTakesMove_;
                }
            // Calls that would only take the root motion are dropped: with no other on the list,
            // the order the motion is taken in cannot show.
            if (callback == static_cast<int>(Callback::Move) && onlyTake && byState.calls.size() > from) {
                byState.calls.resize(from);
                movesTaken = true;
            }
            byState.start.push_back(static_cast<uint32_t>(byState.calls.size()));
        }
        byState.movesTaken.push_back(movesTaken);
        // Every animator's behaviours are copies of these, and a behaviour's answer stands as long
        // as it does, so theirs is the same.
        uint8_t hooks = 0;
        for (uint8_t a : acts) hooks |= a;
        byState.hooks.push_back(hooks);
    }
    calls = std::shared_ptr<const BehaviourCalls>(entry, &byState);
    return made.list;
}

// A state's entry follows from the graph and the clip objects in its slots alone (a clip's
// length, looping and root curve never change). A table holds its clips and goes with its graph,
// so one whose clips are the same objects is the one these clips would give; a graph's own clips
// are fixed when it loads, so a table of them stands while the graph does.
std::shared_ptr<const Animator::ClipTable> Animator::ClipTableOf() const {
    constexpr size_t kTables = 4;
    AnimationSystem::State& s = AnimationSystem::state();
    auto found = s.clipTables.find(graph_);
    if (found != s.clipTables.end() && found->second.front()->owner.expired()) {
        s.clipTables.erase(found);
        found = s.clipTables.end();
    }
    const bool graphsOwn = controller_->playsClipsOf() == graph_;
    auto slotClips = [this] {
        std::vector<std::shared_ptr<const AnimationClip>> clips;
        clips.reserve(graph_->clipSlots().size());
        for (int slot = 0; slot < static_cast<int>(graph_->clipSlots().size()); ++slot)
            clips.push_back(controller_->clipInSlot(slot));
        return clips;
    };
    // A table of the graph's own clips is known without them.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (!graphsOwn) clips = slotClips();
    if (found != s.clipTables.end())
        for (const std::shared_ptr<const ClipTable>& table : found->second)
            if (graphsOwn ? table->graphsOwn : table->clips == clips) return table;
    if (found == s.clipTables.end()) {
        std::erase_if(s.clipTables, [](const auto& entry) { return entry.second.front()->owner.expired(); });
        found = s.clipTables.emplace(graph_, std::vector<std::shared_ptr<const ClipTable>>{}).first;
    }
    auto made = std::make_shared<ClipTable>();
    made->owner = graph_->weak_from_this();
    made->graphsOwn = graphsOwn;
    made->clips = graphsOwn ? slotClips() : std::move(clips);
    made->states.reserve(graph_->states().size());
    auto timed = [](const auto& transitions) {
        return std::any_of(transitions.begin(), transitions.end(),
                           [](const auto& t) { return t.hasExitTime; });
    };
    auto unconditioned = [](const auto& transitions) {
        return std::all_of(transitions.begin(), transitions.end(),
                           [](const auto& t) { return !t.hasExitTime || t.conditions.empty(); });
    };
    std::vector<bool> anyTimed;
    std::vector<bool> anyHold;
    anyTimed.reserve(graph_->layers().size());
    anyHold.reserve(graph_->layers().size());
    for (const AnimatorController::Layer& layer : graph_->layers()) {
        anyTimed.push_back(layer.anyStateExitTime && timed(layer.anyState));
        anyHold.push_back(!layer.anyStateExitTime || unconditioned(layer.anyState));
    }
    for (const AnimatorController::State& st : graph_->states()) {
        const AnimationClip* clip = st.clipSlot == kNone ? nullptr : made->clips[st.clipSlot].get();
        StateClip& c = made->states.emplace_back();
        c.clip = clip;
        c.length = clip ? clip->length() : st.duration;
        c.loops = st.loop >= 0 ? st.loop == 1 : clip && clip->isLooping();
        c.exitTimes = timed(st.transitions) || anyTimed[st.layer];
        c.exitsHold = unconditioned(st.transitions) && anyHold[st.layer];
        c.rootMotion = st.rootMotion && clip && clip->hasRootMotion();
        c.speed = st.speed;
        c.speedParameter = st.speedParameter;
        c.info.fullPathHash = st.fullPathHash;
        c.info.shortNameHash = st.shortNameHash;
        c.info.tagHash = st.tagHash;
        c.info.length = static_cast<float>(c.length);
        c.info.speed = st.speed;
        c.info.loop = c.loops;
    }
    std::vector<std::shared_ptr<const ClipTable>>& tables = found->second;
    if (tables.size() >= kTables) tables.erase(tables.begin());
    tables.push_back(made);
    return made;
}

void Animator::ResolveClips() {
    clipsVersion_ = controller_->clipsVersion();
    clips_ = ClipTableOf();
    // Clips resolved again for the same behaviours (a rebind) keep the hooks worked out when they
    // were bound; a new binding works them out once its behaviours are made.
    std::vector<uint8_t> hooks;
    hooks.reserve(stateClips_.size());
    for (const StateClip& kept : stateClips_) hooks.push_back(kept.hooks);
    stateClips_ = clips_->states;
    for (size_t state = 0; state < std::min(hooks.size(), stateClips_.size()); ++state)
        stateClips_[state].hooks = hooks[state];
    for (LayerRun& run : layers_) {
        run.settledAt = kUnsettled;
        // A clip freed with the old ones may be followed by another at its address.
        run.current.rootEnd = {};
        run.next.rootEnd = {};
        // Its length and looping may be others now.
        run.current.exitFrom = INFINITY;
        run.next.exitFrom = INFINITY;
    }
    ++runVersion_;
}

uint8_t Animator::HooksOf(size_t state) const { return calls_->hooks[state]; }

void Animator::Rebind() {
    if (!graph_) return;
    Sync();
    std::vector<double> normalized;
    for (const LayerRun& run : layers_) {
        for (const Slot* slot : {&run.current, &run.next}) {
            normalized.push_back(slot->state == kNone ? 0.0 : slot->time / Length(slot->state));
        }
    }
    ResolveClips();
    size_t i = 0;
    for (LayerRun& run : layers_) {
        for (Slot* slot : {&run.current, &run.next}) {
            if (slot->state != kNone) slot->time = normalized[i] * Length(slot->state);
            ++i;
        }
    }
}

// ---- state queries ----

Animator::Slot Animator::StartSlot(int state, double time) const {
    Slot slot;
    slot.state = state;
    slot.time = time;
    slot.previousNormalized = time / Length(state);
    slot.previousWasStart = true;
    slot.fresh = true;
    slot.entered = true;
    return slot;
}

AnimatorStateInfo Animator::Info(const Slot& slot) const {
    if (!graph_ || slot.state == kNone) return {};
    return StateInfo(slot);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Sync();
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    Sync();
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return Info(layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

std::string_view Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return graph_->layers()[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (graph_->layers()[i].name == name) return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[layer].weight = weight;
}

Quaternion Animator::deltaRotation() const { return Turn(deltaTurnMemo_, deltaTurn_); }
Vector3 Animator::rootPosition() const {
    Sync();
    return startPosition_ + deltaPosition_;
}
Quaternion Animator::rootRotation() const {
    Sync();
    return startRotation_ * deltaRotation();
}

// ---- parameters ----

int Animator::Param(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                    bool orTrigger) const {
    if (!graph_) {
        Log::Warning("[Animator] \"{}\" has no controller: parameter {} ignored", this->name(),
                     Named(name, nameHash));
        return kNone;
    }
    int index = graph_->FindParameter(nameHash);
    if (index == kNone) {
        Log::Warning("[Animator] \"{}\": parameter {} does not exist", this->name(), Named(name, nameHash));
        return kNone;
    }
    return OfType(index, nameHash, name, type, orTrigger);
}

int Animator::ParamNamed(std::string_view name, AnimatorControllerParameterType type, bool orTrigger) const {
    if (graph_) {
        if (const int index = graph_->FindParameterNamed(name); index != kNone)
            return OfType(index, 0, name, type, orTrigger);
    }
    return Param(StringToHash(name), name, type, orTrigger);
}

int Animator::WrongType(int index, int nameHash, std::string_view name,
                        AnimatorControllerParameterType type) const {
    const AnimatorControllerParameterType actual = graph_->parameters()[index].type;
    Log::Warning("[Animator] \"{}\": parameter {} is a {}, not a {}", this->name(), Named(name, nameHash),
                 kAnimatorControllerParameterTypeNames[static_cast<int>(actual)],
                 kAnimatorControllerParameterTypeNames[static_cast<int>(type)]);
    return kNone;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParamNamed(name, AnimatorControllerParameterType::Float, false); i != kNone)
        Write(values_[i].f, value);
}
void Animator::SetFloat(int nameHash, float value) {
    if (int i = Param(nameHash, {}, AnimatorControllerParameterType::Float, false); i != kNone)
        Write(values_[i].f, value);
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParamNamed(name, AnimatorControllerParameterType::Float, false);
    return i == kNone ? 0.0f : values_[i].f;
}
float Animator::GetFloat(int nameHash) const {
    int i = Param(nameHash, {}, AnimatorControllerParameterType::Float, false);
    return i == kNone ? 0.0f : values_[i].f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParamNamed(name, AnimatorControllerParameterType::Int, false); i != kNone)
        Write(values_[i].i, value);
}
void Animator::SetInteger(int nameHash, int value) {
    if (int i = Param(nameHash, {}, AnimatorControllerParameterType::Int, false); i != kNone)
        Write(values_[i].i, value);
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParamNamed(name, AnimatorControllerParameterType::Int, false);
    return i == kNone ? 0 : values_[i].i;
}
int Animator::GetInteger(int nameHash) const {
    int i = Param(nameHash, {}, AnimatorControllerParameterType::Int, false);
    return i == kNone ? 0 : values_[i].i;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParamNamed(name, AnimatorControllerParameterType::Bool, false); i != kNone)
        WriteBool(i, value);
}
void Animator::SetBool(int nameHash, bool value) {
    if (int i = Param(nameHash, {}, AnimatorControllerParameterType::Bool, false); i != kNone)
        WriteBool(i, value);
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParamNamed(name, AnimatorControllerParameterType::Bool, true);
    return i != kNone && values_[i].b;
}
bool Animator::GetBool(int nameHash) const {
    int i = Param(nameHash, {}, AnimatorControllerParameterType::Bool, true);
    return i != kNone && values_[i].b;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParamNamed(name, AnimatorControllerParameterType::Trigger, false); i != kNone)
        WriteBool(i, true);
}
void Animator::SetTrigger(int nameHash) {
    if (int i = Param(nameHash, {}, AnimatorControllerParameterType::Trigger, false); i != kNone)
        WriteBool(i, true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParamNamed(name, AnimatorControllerParameterType::Trigger, false); i != kNone)
        WriteBool(i, false);
}
void Animator::ResetTrigger(int nameHash) {
    if (int i = Param(nameHash, {}, AnimatorControllerParameterType::Trigger, false); i != kNone)
        WriteBool(i, false);
}

int Animator::ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const {
    return ParamNamed(name, type, false);
}
void Animator::SetFloatAt(int index, float value) {
    if (int i = Held(index, AnimatorControllerParameterType::Float, false); i != kNone)
        Write(values_[i].f, value);
}
void Animator::SetIntegerAt(int index, int value) {
    if (int i = Held(index, AnimatorControllerParameterType::Int, false); i != kNone)
        Write(values_[i].i, value);
}
void Animator::SetBoolAt(int index, bool value) {
    if (int i = Held(index, AnimatorControllerParameterType::Bool, true); i != kNone) WriteBool(i, value);
}

void Animator::ChangeBool(int parameter, bool value) {
    Sync();
    values_[parameter].b = value;
    ++valuesVersion_;
    for (const auto& [layer, place] : graph_->GatesOf(parameter)) {
        layers_[layer].openGates += value ? 1 : -1;
        layers_[layer].openPlaces ^= place + 1;
    }
}

void Animator::ResetAllTriggers() {
    if (!graph_) return;
    for (size_t i = 0; i < values_.size(); ++i) {
        if (graph_->parameters()[i].type == AnimatorControllerParameterType::Trigger)
            WriteBool(static_cast<int>(i), false);
    }
}

int Animator::parameterCount() const { return graph_ ? static_cast<int>(graph_->parameters().size()) : 0; }

const AnimatorControllerParameter& Animator::GetParameter(int index) const {
    assert(graph_ && index >= 0 && index < parameterCount() &&
           "GetParameter takes an index below parameterCount()");
    return graph_->parameters()[index];
}

// ---- play and cross-fade ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    RequestState(StringToHash(stateName), stateName, layer, Request::Play, normalizedTime, 0.0f);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    RequestState(stateHash, {}, layer, Request::Play, normalizedTime, 0.0f);
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer,
                                    float fixedTimeOffset) {
    RequestState(StringToHash(stateName), stateName, layer, Request::CrossFade, fixedTimeOffset,
                 fixedDuration);
}
void Animator::CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer, float fixedTimeOffset) {
    RequestState(stateHash, {}, layer, Request::CrossFade, fixedTimeOffset, fixedDuration);
}

void Animator::RequestState(int stateHash, std::string_view name, int layer, Request request, float time,
                            float duration) {
    Sync();
    if (!graph_) {
        Log::Warning("[Animator] \"{}\" has no controller: state {} not played", this->name(),
                     Named(name, stateHash));
        return;
    }
    int state = lastFound_.state;
    if (state == kNone || lastFound_.hash != stateHash || lastFound_.layer != layer) {
        state = layer < layerCount() ? graph_->FindState(stateHash, layer) : kNone;
        if (state == kNone) {
            Log::Warning("[Animator] \"{}\": no state {} on layer {}", this->name(), Named(name, stateHash),
                         layer);
            return;
        }
        lastFound_ = {stateHash, layer, state};
    }
    LayerRun& run = layers_[graph_->states()[state].layer];
    ++runVersion_;
    run.request = request;
    run.requestState = state;
    run.requestTime = time;
    run.requestDuration = duration;
}

// ---- the update ----

Animator::Seen Animator::Now() const { return {valuesVersion_, runVersion_, AnimationClip::eventsVersion()}; }

bool Animator::Live(uint32_t generation) const { return generation_ == generation && isActiveAndEnabled(); }

// Nothing is added, destroyed, enabled, disabled, shown or hidden without moving the world's
// hierarchy version on.
inline void Animator::KeepListeners() {
    if (listenersAt_ != World::hierarchyVersion()) CollectListeners();
}

// Inline, as StepIdle: every animator asks every frame, and most of them are idle.
[[gnu::always_inline]] inline bool Animator::Idle(double deltaSeconds) {
    if (const Seen now = Now(); idleAt_ != now) {
        idleAt_ = now;
        idleness_ = IdlenessOfStates(hooked_, rootMoves_);
    }
    if (idleness_ == Idleness::None) return false;
    if (idleness_ == Idleness::Timed && !ShortOfExitPoints(std::max(0.0, deltaSeconds * speed_)))
        return false;
    KeepListeners();
    return listeners_.empty() || layers_.size() == 1;
}

// Each exit time's next point stays where SecondsToExitTimes found it while the time moves on short
// of the nearest one (by a margin past the rounding of its floor), and the seconds to the nearest
// point are the least: the point is kept, not looked for again every update.
[[gnu::always_inline]] inline double Animator::SecondsToKeptExitPoint(const Slot& slot) const {
    constexpr double kPointMargin = 1e-9;
    const double length = Length(slot.state);
    const double now = slot.time / length;
    if (!(slot.exitFrom <= now && now + kNormalizedEpsilon < slot.exitPoint - kPointMargin))
        return SecondsToExitTimes(slot, false);
    const double speed = StateSpeed(slot.state);
    if (!(speed > 0.0)) return INFINITY;
    return std::min(static_cast<double>(INFINITY), (slot.exitPoint - now) * length / speed);
}

// As StepLayer tells whether the step reaches a transition's end (in one piece of time) or an
// exit point.
[[gnu::always_inline]] inline bool Animator::ShortOfExitPoints(double seconds) const {
    for (const LayerRun& run : layers_) {
        if (run.inTransition) {
            if (!(seconds <= std::max(0.0, run.duration - run.elapsed) &&
                  run.elapsed + seconds < run.duration - kSecondsEpsilon))
                return false;
        } else if (stateClips_[run.current.state].exitTimes &&
                   SecondsToNextExitPoint(run.current) <= seconds + kExitPointMargin) {
            return false;
        }
    }
    return true;
}

Animator::Idleness Animator::IdlenessOfStates(uint8_t& hooks, bool& rootMoves) const {
    constexpr unsigned kHooked = kUpdateBit | kMoveBit | kIKBit;
    hooks = 0;
    rootMoves = false;
    auto plain = [&](const Slot& slot) {
        const StateClip& c = stateClips_[slot.state];
        hooks |= c.hooks & kHooked;
        rootMoves = rootMoves || (c.rootMotion && !RootStill(slot));
        // A callback may change what a later layer's update does, and StepHooked plays one layer:
        // only a lone layer may have one, or a root that moves.
        return !(c.clip && !c.clip->events().empty()) && !((hooks || rootMoves) && layers_.size() > 1);
    };
    bool timed = false;
    for (const LayerRun& run : layers_) {
        if (run.request != Request::None || run.enterPending || run.current.state == kNone ||
            !plain(run.current))
            return Idleness::None;
        if (run.inTransition) {
            // Nothing may interrupt it, and its end is looked for every step.
            if (run.interruption != TransitionInterruptionSource::None || !plain(run.next))
                return Idleness::None;
            timed = true;
            continue;
        }
        if (run.settledAt != valuesVersion_) return Idleness::None;
        timed = timed || stateClips_[run.current.state].exitTimes;
    }
    return timed ? Idleness::Timed : Idleness::Plain;
}

// A clip that does not loop adds nothing once past where its root stands still; a looping one only
// when its root never moves.
bool Animator::RootStill(const Slot& slot) const {
    const AnimationClip* clip = ClipOf(slot.state);
    if (Loops(slot.state)) return clip->rootSettlesAt() <= 0.0f;
    return static_cast<float>(std::min(slot.time, static_cast<double>(clip->length()))) >=
           clip->rootSettlesAt();
}

// What StepLayer, RootMotionStep and IKPass come to when Idle() holds.
[[gnu::always_inline]] inline void Animator::StepIdle(double deltaSeconds) {
    const double seconds = std::max(0.0, deltaSeconds * speed_);
    for (LayerRun& run : layers_) {
        run.current.entered = false;
        run.next.entered = false;
        StepIdleClock(run.current, seconds);
        if (!run.inTransition) continue;
        StepIdleClock(run.next, seconds);
        run.elapsed += seconds;
    }
    moveTaken_ = false;
    if (!ikPass_) return;
    lookAtWeight_ = 0.0f;
    bodyPosition_ = startPosition_;
    bodyRotation_ = startRotation_;
}

// The next full step keeps what AdvanceClock keeps again before it reads it.
[[gnu::always_inline]] inline void Animator::StepIdleClock(Slot& slot, double seconds) {
    const double step = seconds * StateSpeed(slot.state);
    if (!(step > 0.0)) return;
    slot.time += step;
    slot.fresh = false;
}

// After an idle update the next is idle too while nothing it looked at changed: the parameters and
// what the layers play, the clips' events, the hierarchy (so the listeners too) and the IK values
// it reset, and while this step reaches no exit point or transition end. Only the clocks move on,
// and the pose is read again when the object stands elsewhere.
[[gnu::always_inline]] inline bool Animator::StepIdleAgain(double deltaSeconds) {
    if (!idleAgain_ || startTreeVersion_ != World::hierarchyVersion() || idleAt_ != Now()) return false;
    const double seconds = std::max(0.0, deltaSeconds * speed_);
    if (idleness_ == Idleness::Timed && !ShortOfExitPoints(seconds)) return false;
    if (posed_->poseStamp() != poseStamp_) TakePose();
    startPoseVersion_ = Transform::poseVersion();
    for (LayerRun& run : layers_) {
        StepIdleClock(run.current, seconds);
        if (!run.inTransition) continue;
        StepIdleClock(run.next, seconds);
        run.elapsed += seconds;
    }
    return true;
}

// What the update would find at this point of the walk, bar what only the animator's own calls
// change, which wake it: the pose is read as it would read it, and a changed hierarchy is looked at
// as StepAfresh would, which finds it idle again unless it stopped or has a listener now.
bool Animator::SleepsAfresh(uint64_t frame) {
    if (idleAt_.events != AnimationClip::eventsVersion()) {
        CatchUp();
        return false;
    }
    bool afresh = false;
    if (startTreeVersion_ != World::hierarchyVersion()) {
        if (!isActiveAndEnabled()) {
            CatchUp();
            return false;
        }
        KeepListeners();
        if (!listeners_.empty()) {
            CatchUp();
            return false;
        }
        startTreeVersion_ = World::hierarchyVersion();
        if (ikPass_) lookAtWeight_ = 0.0f;
        afresh = true;
    }
    if (afresh || posed_->poseStamp() != poseStamp_) TakePose();
    lastOwed_ = frame;
    return true;
}

void Animator::TakePose() {
    startPosition_ = posed_->position();
    startRotation_ = posed_->rotation();
    poseStamp_ = posed_->poseStamp();
    if (ikPass_ && !asleep_) {
        bodyPosition_ = startPosition_;
        bodyRotation_ = startRotation_;
    }
}

void Animator::FallAsleep(uint64_t frame) {
    asleep_ = true;
    owedFrom_ = frame + 1;
    lastOwed_ = frame;
}

// Each frame's time apart, as the frames would have added it.
void Animator::CatchUp() {
    asleep_ = false;
    AnimationSystem::State& s = AnimationSystem::state();
    --s.sleepers;
    // Each frame's IK pass would have started at the pose it read, and nothing set the IK values
    // since: that would have woken it.
    if (ikPass_) {
        bodyPosition_ = startPosition_;
        bodyRotation_ = startRotation_;
    }
    // A sleeper is in no transition, and its states' speeds stand while it sleeps: each clock takes
    // the frames in turn, as StepIdleClock would have.
    if (lastOwed_ < owedFrom_) return;
    const std::span<const double> owed(s.deltas.data() + (owedFrom_ - s.firstLogged),
                                       lastOwed_ + 1 - owedFrom_);
    const double scale = speed_;
    for (LayerRun& run : layers_) {
        Slot& slot = run.current;
        const double speed = StateSpeed(slot.state);
        double time = slot.time;
        bool moved = false;
        auto addOwed = [&](auto stepOf) {
            for (const double delta : owed) {
                const double step = stepOf(delta);
                if (!(step > 0.0)) continue;
                time += step;
                moved = true;
            }
        };
        // Most play at speed 1, where a frame's step is its time whenever that is above 0; mostly
        // every owed frame's is, and each is just added.
        if (scale == 1.0 && speed == 1.0 && owedFrom_ >= s.positiveFrom) {
            for (const double delta : owed) time += delta;
            moved = true;
        } else if (scale == 1.0 && speed == 1.0) {
            addOwed([](double delta) { return delta; });
        } else {
            addOwed([&](double delta) { return std::max(0.0, delta * scale) * speed; });
        }
        slot.time = time;
        if (moved) slot.fresh = false;
    }
}

void Animator::Step(double deltaSeconds) {
    if (!graph_ || StepIdleAgain(deltaSeconds)) return;
    StepAfresh(deltaSeconds);
}

void Animator::StepAfresh(double deltaSeconds) {
    deltaPosition_ = Vector3::zero();
    deltaTurn_ = 0.0f;
    // The pose read last stands while its stamp does.
    const Transform* t = transform();
    if (posed_ != t || t->poseStamp() != poseStamp_) {
        startPosition_ = t->position();
        startRotation_ = t->rotation();
        posed_ = t;
        poseStamp_ = t->poseStamp();
    }
    startPoseVersion_ = Transform::poseVersion();
    startTreeVersion_ = World::hierarchyVersion();
    if (Idle(deltaSeconds)) {
        if (hooked_ || rootMoves_ || !listeners_.empty()) {
            idleAgain_ = false;
            StepHooked(deltaSeconds);
            return;
        }
        StepIdle(deltaSeconds);
        idleAgain_ = true;
        return;
    }
    idleAgain_ = false;
    StepFully(deltaSeconds);
}

// Inline: asked twice by every full update.
[[gnu::always_inline]] inline bool Animator::CallsBack(uint8_t callback) {
    KeepListeners();
    if (!listeners_.empty()) return true;
    auto hooks = [this](const Slot& slot) { return slot.state == kNone ? 0 : stateClips_[slot.state].hooks; };
    for (const LayerRun& run : layers_)
        if ((hooks(run.current) | (run.inTransition ? hooks(run.next) : 0)) & callback) return true;
    return false;
}

void Animator::StepFully(double deltaSeconds) {
    const uint32_t generation = generation_;
    stepping_ = true;
    bool live = true;
    for (int layer = 0; live && layer < layerCount(); ++layer)
        live = StepLayer(layer, deltaSeconds, generation);
    // With nobody to call, the move step is the root's step and the IK pass its start.
    if (live && CallsBack(kMoveBit)) {
        live = RootMotionStep(generation);
    } else if (live) {
        moveTaken_ = false;
        ApplyRootMotion();
    }
    if (live && ikPass_) {
        if (CallsBack(kIKBit)) {
            IKPass(generation);
        } else {
            ResetIK();
        }
    }
    stepping_ = false;
    retired_.clear();
    retiredController_.reset();
}

void Animator::StepHooked(double deltaSeconds) {
    const uint32_t generation = generation_;
    stepping_ = true;
    const double seconds = std::max(0.0, deltaSeconds * speed_);
    LayerRun& run = layers_[0];
    run.current.entered = false;
    run.next.entered = false;
    bool live = true;
    if (rootMoves_) {
        // Short of every exit point and transition end, StepLayer plays the step in one piece.
        const float weight = run.inTransition ? static_cast<float>(run.elapsed / run.duration) : 0.0f;
        live = Advance(0, run.current, seconds, 1.0f - weight, generation) &&
               (!run.inTransition || Advance(0, run.next, seconds, weight, generation));
        if (run.inTransition) run.elapsed += seconds;
    } else {
        StepIdleClock(run.current, seconds);
        if (run.inTransition) {
            StepIdleClock(run.next, seconds);
            run.elapsed += seconds;
        }
    }
    live = live && Call(Callback::Update, 0, run.current, generation) &&
           (!run.inTransition || Call(Callback::Update, 0, run.next, generation));
    if (live && (startTreeVersion_ != World::hierarchyVersion() || !listeners_.empty())) {
        // A listener takes part, or may have come with a callback's change of the hierarchy.
        live = RootMotionStep(generation);
        if (live && ikPass_) IKPass(generation);
    } else if (live) {
        // With no listener, the move step is the move callbacks and the root's step.
        moveTaken_ = false;
        live =
            !(hooked_ & kMoveBit) || (Call(Callback::Move, 0, run.current, generation) &&
                                      (!run.inTransition || Call(Callback::Move, 0, run.next, generation)));
        if (live) ApplyRootMotion();
        if (live && ikPass_) {
            if (startTreeVersion_ != World::hierarchyVersion() || (hooked_ & kIKBit)) {
                IKPass(generation);
            } else {
                ResetIK();
            }
        }
    }
    stepping_ = false;
    retired_.clear();
    retiredController_.reset();
}

bool Animator::StepLayer(int layer, double deltaSeconds, uint32_t generation) {
    layers_[layer].current.entered = false;
    layers_[layer].next.entered = false;
    LayerRun& run = layers_[layer];
    if (run.request != Request::None && !ApplyRequest(layer, generation)) return false;
    if (run.enterPending) {
        ++runVersion_;
        run.enterPending = false;
        run.current.entered = true;
        if (!Call(Callback::Enter, layer, run.current, generation)) return false;
    }
    if (run.current.state == kNone) return true;
    double remaining = std::max(0.0, deltaSeconds * speed_);
    for (int piece = 0; piece < kMaxSubSteps; ++piece) {
        const double toExitPoint = run.inTransition ? INFINITY : SecondsToNextExitPoint(run.current);
        double seconds = remaining;
        if (piece + 1 < kMaxSubSteps)
            seconds =
                std::min(seconds, run.inTransition ? std::max(0.0, run.duration - run.elapsed) : toExitPoint);
        // Generous: a needless evaluation costs time, a skipped one would change the play.
        const bool exitPointReached = toExitPoint <= seconds + kExitPointMargin;
        const float weight = run.inTransition ? static_cast<float>(run.elapsed / run.duration) : 0.0f;
        if (!Advance(layer, run.current, seconds, 1.0f - weight, generation)) return false;
        if (run.inTransition && !Advance(layer, run.next, seconds, weight, generation)) return false;
        remaining -= seconds;
        if (run.inTransition) {
            run.elapsed += seconds;
            if (run.elapsed >= run.duration - kSecondsEpsilon && !EndTransition(layer, generation))
                return false;
        }
        // A settled state short of its exit points, or a transition nothing may interrupt, stands.
        const bool stands = run.inTransition ? run.interruption == TransitionInterruptionSource::None
                                             : !exitPointReached && run.settledAt == valuesVersion_;
        if (!stands && !Evaluate(layer, generation)) return false;
        if (remaining <= kSecondsEpsilon) break;
    }
    if (!run.current.entered && !Call(Callback::Update, layer, run.current, generation)) return false;
    return !run.inTransition || run.next.entered || Call(Callback::Update, layer, run.next, generation);
}

bool Animator::ApplyRequest(int layer, uint32_t generation) {
    LayerRun& run = layers_[layer];
    const Request request = run.request;
    ++runVersion_;
    run.request = Request::None;
    run.settledAt = kUnsettled;
    const int state = run.requestState;
    if (request == Request::CrossFade && run.requestDuration > 0.0f) {
        if (run.enterPending) {
            run.enterPending = false;
            run.current.entered = true;
            if (!Call(Callback::Enter, layer, run.current, generation)) return false;
        }
        if (run.inTransition && !EndTransition(layer, generation)) return false;
        run.next = StartSlot(state, run.requestTime);
        run.inTransition = true;
        run.duration = run.requestDuration;
        run.elapsed = 0.0;
        run.interruption = TransitionInterruptionSource::None;
        return Call(Callback::Enter, layer, run.next, generation);
    }
    const Slot oldCurrent = run.current;
    const Slot oldNext = run.next;
    const bool hadCurrent = oldCurrent.state != kNone && !run.enterPending;
    const bool hadNext = run.inTransition;
    const double time = request == Request::Play ? run.requestTime * Length(state) : run.requestTime;
    run.current = StartSlot(state, time);
    run.next = Slot{};
    run.inTransition = false;
    run.enterPending = false;
    if (request == Request::CrossFade) {  // a cross-fade without duration: enter, then exit
        if (!Call(Callback::Enter, layer, run.current, generation)) return false;
        if (hadCurrent && !Call(Callback::Exit, layer, oldCurrent, generation)) return false;
        return !hadNext || Call(Callback::Exit, layer, oldNext, generation);
    }
    if (hadCurrent && !Call(Callback::Exit, layer, oldCurrent, generation)) return false;
    if (hadNext && !Call(Callback::Exit, layer, oldNext, generation)) return false;
    return Call(Callback::Enter, layer, run.current, generation);
}

bool Animator::Advance(int layer, Slot& slot, double seconds, float weight, uint32_t generation) {
    if (slot.state == kNone) return true;
    const double from = slot.time;
    const StateClip& clip = stateClips_[slot.state];
    const bool stillBefore = clip.rootMotion && RootStill(slot);
    if (!AdvanceClock(slot, seconds)) return true;
    if (layer == 0 && clip.rootMotion && applyRootMotion_ && weight > 0.0f)
        AccumulateRootMotion(slot, from, slot.time, weight);
    // The root came to rest: the next update may be idle.
    if (clip.rootMotion && !stillBefore && RootStill(slot)) ++runVersion_;
    // Most states' clips have no events.
    return !clip.clip || clip.clip->events().empty() ||
           FireEvents(slot, from, slot.time, slot.previousWasStart, generation);
}

bool Animator::AdvanceClock(Slot& slot, double seconds) {
    slot.previousNormalized = slot.time / Length(slot.state);
    slot.previousWasStart = slot.fresh;
    const double step = seconds * StateSpeed(slot.state);
    if (!(step > 0.0)) return false;
    slot.time += step;
    slot.fresh = false;
    return true;
}

bool Animator::FireEvents(const Slot& slot, double from, double to, bool closedStart, uint32_t generation) {
    // Held here: a handler may rebind the clips.
    const std::shared_ptr<const AnimationClip> clip = clips_->clips[graph_->states()[slot.state].clipSlot];
    return clip->ForEachEvent(from, to, closedStart, Loops(slot.state), [&](const AnimationEvent& event) {
        sender_.Send(*gameObject(), event, *clip);
        return Live(generation);
    });
}

Animator::RootSample Animator::RootAt(const Slot& slot, const AnimationClip& clip, float time) {
    const uint32_t bits = std::bit_cast<uint32_t>(time);
    if (slot.rootEnd.clip == &clip && slot.rootEnd.timeBits == bits) return slot.rootEnd;
    const RootKey root = clip.RootAt(time);
    return {&clip, bits, root.position, root.turn};
}

Quaternion Animator::Turn(TurnMemo& memo, float angle) {
    const uint32_t bits = std::bit_cast<uint32_t>(angle);
    if (!memo.kept || memo.angleBits != bits) memo = {true, bits, Quaternion::Euler(0.0f, angle, 0.0f)};
    return memo.turn;
}

void Animator::AccumulateRootMotion(Slot& slot, double from, double to, float weight) {
    const AnimationClip* clip = ClipOf(slot.state);
    const double length = clip->length();
    Vector3 moved;
    float turned = 0.0f;
    bool moves = false;
    // Each piece is walked in the frame the root faces at its start. One that starts where the root
    // stands still adds nothing: most of a throw's end, and every step after a clip's end.
    auto piece = [&](double a, double b) {
        if (static_cast<float>(a) >= clip->rootSettlesAt()) return;
        moves = true;
        const RootSample start = RootAt(slot, *clip, static_cast<float>(a));
        slot.rootEnd = RootAt(slot, *clip, static_cast<float>(b));
        const float startTurn = start.turn;
        // Most roots never turn: no turn is the identity, which leaves the step as it is.
        const Vector3 step = slot.rootEnd.position - start.position;
        moved += turned == startTurn ? step : Turn(pieceTurn_, turned - startTurn) * step;
        turned += slot.rootEnd.turn - startTurn;
    };
    if (!Loops(slot.state)) {
        const double a = std::min(from, length);
        const double b = std::min(to, length);
        if (b > a) piece(a, b);
    } else {
        const double first = std::floor(from / length);
        const double last = std::min(std::floor(to / length), first + AnimationClip::kMaxLoops);
        for (double cycle = first; cycle <= last; ++cycle) {
            const double a = std::max(from - cycle * length, 0.0);
            const double b = std::min(to - cycle * length, length);
            if (b > a) piece(a, b);
        }
    }
    if (!moves) return;
    const Quaternion facing =
        deltaTurn_ == 0.0f ? startRotation_ : startRotation_ * Turn(facingTurn_, deltaTurn_);
    deltaPosition_ += (facing * moved) * weight;
    deltaTurn_ += turned * weight;
}

bool Animator::EndTransition(int layer, uint32_t generation) {
    LayerRun& run = layers_[layer];
    const Slot source = run.current;
    run.settledAt = kUnsettled;
    ++runVersion_;
    run.current = run.next;
    run.next = Slot{};
    run.inTransition = false;
    run.duration = 0.0;
    run.elapsed = 0.0;
    return Call(Callback::Exit, layer, source, generation);
}

// A looping state passes an exit time below 1 once a loop, and any other once: the transition
// may start when the last advance went past it (from after the point before, or from the point
// itself when the state had just started). A state that does not loop holds its end, so its exit
// time stays open from then on.
bool Animator::Crossed(const Slot& slot, float exitTime) const {
    const double before = slot.previousNormalized;
    const double now = slot.time / Length(slot.state);
    const double e = exitTime;
    if (!Loops(slot.state)) return e <= now + kNormalizedEpsilon;
    double point = e;
    if (e < 1.0) {
        double k = slot.previousWasStart ? std::ceil(before - kNormalizedEpsilon - e)
                                         : std::floor(before + kNormalizedEpsilon - e) + 1.0;
        point = e + std::max(k, 0.0);
    } else if (slot.previousWasStart ? point < before - kNormalizedEpsilon
                                     : point <= before + kNormalizedEpsilon) {
        return false;
    }
    return point <= now + kNormalizedEpsilon;
}

double Animator::SecondsToExitTimes(const Slot& slot, bool holdingOnly) const {
    const double speed = StateSpeed(slot.state);
    if (!(speed > 0.0)) return INFINITY;
    const double length = Length(slot.state);
    const double now = slot.time / length;
    // The seconds to a point grow with it, rounding and all: the nearest point gives the least (and
    // a point no length can tell, none).
    auto secondsTo = [&](double point) {
        return std::min(static_cast<double>(INFINITY), (point - now) * length / speed);
    };
    const bool loops = Loops(slot.state);
    // The exit time's next point, infinity when it lies behind for good.
    auto pointOf = [&](float exitTime) {
        double point = exitTime;
        if (loops && exitTime < 1.0f) {
            point += std::max(0.0, std::floor(now + kNormalizedEpsilon - exitTime) + 1.0);
        } else if (point <= now + kNormalizedEpsilon) {
            return static_cast<double>(INFINITY);
        }
        return point;
    };
    const AnimatorController::State& state = graph_->states()[slot.state];
    double nearest = INFINITY;
    if (!holdingOnly) {
        for (const float exitTime : state.exitTimes) nearest = std::min(nearest, pointOf(exitTime));
        slot.exitFrom = now;
        slot.exitPoint = nearest;
        return secondsTo(nearest);
    }
    auto holding = [&](const AnimatorController::Transition& t) {
        if (t.hasExitTime && ConditionsHold(t)) nearest = std::min(nearest, pointOf(t.exitTime));
    };
    const AnimatorController::Layer& layer = graph_->layers()[state.layer];
    if (layer.anyStateExitTime) {
        for (const auto& t : layer.anyState) holding(t);
    }
    for (const auto& t : state.transitions) holding(t);
    return secondsTo(nearest);
}

double Animator::SecondsToNextEvent(const Slot& slot) const {
    const AnimationClip* clip = ClipOf(slot.state);
    if (!clip || clip->events().empty()) return INFINITY;
    const double speed = StateSpeed(slot.state);
    if (!(speed > 0.0)) return INFINITY;
    return clip->SecondsToNextEvent(slot.time, slot.fresh, Loops(slot.state)) / speed;
}

bool Animator::KnownNever() const { return neverAt_ == Now() && neverSpeed_ == speed_; }

double Animator::SecondsToNextChange(double enough) const {
    // Asleep, it has no event, exit point or request to come.
    if (!graph_ || asleep_ || KnownNever()) return INFINITY;
    return SecondsToNextChangeOfLayers(enough);
}

double Animator::SecondsToNextChangeOfLayers(double enough) const {
    double best = INFINITY;
    for (const LayerRun& run : layers_) {
        // A change this soon answers the caller; the layers left could only bring it sooner.
        if (&run != layers_.data() && speed_ > 0.0f && best / speed_ <= enough) return best / speed_;
        if (run.request != Request::None || run.enterPending) return 0.0;
        if (run.current.state == kNone) continue;
        if (!run.inTransition && run.settledAt != valuesVersion_ && OpensNow(run)) return 0.0;
        double layer = SecondsToNextEvent(run.current);
        if (run.inTransition) {
            layer = std::min(layer, SecondsToNextEvent(run.next));
            // A transition's end calls only the exit callbacks of the state it leaves.
            if (stateClips_[run.current.state].hooks & (1u << static_cast<int>(Callback::Exit)))
                layer = std::min(layer, std::max(0.0, run.duration - run.elapsed));
            // The state it goes to runs on meanwhile: once it ends, that state may be past an exit
            // point it should have stopped at.
            layer = std::min(layer, SecondsToNextExitPoint(run.next, true));
        } else
            layer = std::min(layer, SecondsToNextExitPoint(run.current, true));
        best = std::min(best, layer);
    }
    if (best == INFINITY || !(speed_ > 0.0f)) {
        // Time alone never brings one: events and exit points only fall behind as the clock runs.
        neverAt_ = Now();
        neverSpeed_ = speed_;
        return INFINITY;
    }
    return best / speed_;
}

// What the next update's evaluation takes whatever time it advances: a transition without an exit
// time, or one whose exit time a state holding its end has passed. A looping state's exit points
// are counted as they come.
bool Animator::OpensNow(const LayerRun& run) const {
    const Slot& slot = run.current;
    auto opens = [&](const AnimatorController::Transition& t, bool anyState) {
        return !(t.hasExitTime && Loops(slot.state)) && Passes(t, slot, anyState);
    };
    const AnimatorController::Layer& layer = graph_->layers()[graph_->states()[slot.state].layer];
    if (FirstAnyState(
            layer, run.openGates, run.openPlaces, [&](int gate) { return values_[gate].b; },
            [&](int parameter) { return values_[parameter].i; },
            [&](const AnimatorController::Transition& any) { return opens(any, true); }))
        return true;
    for (const auto& t : graph_->states()[slot.state].transitions)
        if (opens(t, false)) return true;
    return false;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    using Mode = AnimatorConditionMode;
    // The one condition that fails most often, told without walking them.
    if (t.gate != kNone && !values_[t.gate].b) return false;
    for (const AnimatorController::Condition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        auto number = [&] { return c.ofFloat ? v.f : static_cast<float>(v.i); };
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = v.b;
                break;
            case Mode::IfNot:
                holds = !v.b;
                break;
            case Mode::Greater:
                holds = number() > c.threshold;
                break;
            case Mode::Less:
                holds = number() < c.threshold;
                break;
            case Mode::Equals:
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case Mode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& t) {
    for (int trigger : t.triggers) WriteBool(trigger, false);
}

bool Animator::Passes(const AnimatorController::Transition& t, const Slot& slot, bool anyState) const {
    if (t.gate != kNone && !values_[t.gate].b) return false;
    if (anyState && !t.canTransitionToSelf && t.targetKind == Kind::State && t.target == slot.state)
        return false;
    if (t.hasExitTime && !Crossed(slot, t.exitTime)) return false;
    return ConditionsHold(t);
}

bool Animator::Evaluate(int layer, uint32_t generation) {
    LayerRun& run = layers_[layer];
    const auto& states = graph_->states();
    if (!run.inTransition) {
        const AnimatorController::Layer& l = graph_->layers()[layer];
        if (const AnimatorController::Transition* t = FirstAnyState(
                l, run.openGates, run.openPlaces, [&](int gate) { return values_[gate].b; },
                [&](int parameter) { return values_[parameter].i; },
                [&](const AnimatorController::Transition& any) { return Passes(any, run.current, true); }))
            return BeginTransition(layer, *t, generation);
        for (const auto& t : states[run.current.state].transitions) {
            if (Passes(t, run.current, false)) return BeginTransition(layer, t, generation);
        }
        if (run.settledAt != valuesVersion_) ++runVersion_;
        run.settledAt = valuesVersion_;
        return true;
    }
    using Source = TransitionInterruptionSource;
    const Source rule = run.interruption;
    // Which slots may interrupt, in the rule's order: the source (current) or the destination (next).
    const bool sourceFirst = rule == Source::Source || rule == Source::SourceThenDestination;
    const bool both = rule == Source::SourceThenDestination || rule == Source::DestinationThenSource;
    for (int pass = 0; pass < (both ? 2 : 1); ++pass) {
        const bool fromSource = (pass == 0) == sourceFirst;
        const Slot& slot = fromSource ? run.current : run.next;
        for (const auto& t : states[slot.state].transitions) {
            if (!Passes(t, slot, false)) continue;
            if (fromSource) {
                ++runVersion_;
                const Slot abandoned = run.next;
                run.next = Slot{};
                run.inTransition = false;
                if (!Call(Callback::Exit, layer, abandoned, generation)) return false;
            } else if (!EndTransition(layer, generation)) {
                return false;
            }
            return BeginTransition(layer, t, generation);
        }
    }
    return true;
}

bool Animator::BeginTransition(int layer, const AnimatorController::Transition& t, uint32_t generation) {
    LayerRun& run = layers_[layer];
    const Slot source = run.current;
    run.settledAt = kUnsettled;
    ++runVersion_;
    ConsumeTriggers(t);
    machineCalls_.clear();
    const int destination = Resolve(t.targetKind, t.target, graph_->states()[source.state].machine, true);
    if (destination == kNone) return true;
    if (!MachineCallbacks(generation)) return false;
    const double seconds = t.fixedDuration ? t.duration : t.duration * Length(source.state);
    const Slot slot = StartSlot(destination, t.offset * Length(destination));
    if (!(seconds > 0.0)) {
        run.current = slot;
        if (!Call(Callback::Enter, layer, run.current, generation)) return false;
        return Call(Callback::Exit, layer, source, generation);
    }
    run.next = slot;
    run.inTransition = true;
    run.duration = seconds;
    run.elapsed = 0.0;
    run.interruption = t.interruption;
    return Call(Callback::Enter, layer, run.next, generation);
}

// The first of the machine's entries whose conditions hold. Keyed ones asking their key for
// another value cannot hold: only those asking for its value are tried, in order with the others.
const AnimatorController::Transition* Animator::FirstEntry(const AnimatorController::Machine& m) const {
    if (m.entryKey == kNone) {
        for (const auto& entry : m.entry)
            if (ConditionsHold(entry)) return &entry;
        return nullptr;
    }
    return FirstKeyed(m.entry, m.entryByKey, values_[m.entryKey].i, m.entryUnkeyed,
                      [this](const AnimatorController::Transition& entry) { return ConditionsHold(entry); });
}

// Follows entries, defaults and exits down to a state, noting the machines entered and left.
int Animator::Resolve(Kind kind, int target, int machine, bool enterCallbacks) {
    const auto& machines = graph_->machines();
    for (int hops = 0; hops < 64; ++hops) {
        if (kind == Kind::State) return target;
        if (kind == Kind::Machine) {
            const AnimatorController::Machine& m = machines[target];
            if (enterCallbacks) machineCalls_.push_back({true, target});
            enterCallbacks = true;
            const AnimatorController::Transition* chosen = FirstEntry(m);
            if (chosen) ConsumeTriggers(*chosen);
            machine = target;
            kind = chosen ? chosen->targetKind : m.defaultKind;
            target = chosen ? chosen->target : m.defaultTarget;
            if (target == kNone) return kNone;
            continue;
        }
        const AnimatorController::Machine& m = machines[machine];
        if (m.parent == kNone) {  // the layer's own machine starts again from its entry
            kind = Kind::Machine;
            target = machine;
            enterCallbacks = false;
            continue;
        }
        machineCalls_.push_back({false, machine});
        const AnimatorController::Machine& parent = machines[m.parent];
        const AnimatorController::Transition* chosen = nullptr;
        for (const auto& exit : parent.exits) {
            if (exit.from == machine && ConditionsHold(exit)) {
                chosen = &exit;
                break;
            }
        }
        if (chosen) {
            ConsumeTriggers(*chosen);
            kind = chosen->targetKind;
            target = chosen->target;
        } else {  // no way out is open: the parent starts again from its entry, still inside it
            kind = Kind::Machine;
            target = m.parent;
            enterCallbacks = false;
        }
        machine = m.parent;
    }
    return kNone;
}

bool Animator::MachineCallbacks(uint32_t generation) {
    for (size_t i = 0; i < machineCalls_.size(); ++i) {
        const auto [entered, index] = machineCalls_[i];
        const AnimatorController::Machine& m = graph_->machines()[index];
        for (int b : m.behaviours) {
            StateMachineBehaviour* behaviour = behaviourOf_[b];
            if (!behaviour) continue;
            if (entered) {
                behaviour->OnStateMachineEnter(*this, m.fullPathHash);
            } else {
                behaviour->OnStateMachineExit(*this, m.fullPathHash);
            }
            if (!Live(generation)) return false;
        }
    }
    return true;
}

template <Animator::Callback callback>
bool Animator::CallBehaviours(int layer, const Slot& slot, uint32_t generation) {
    // The list outlives a rebind by a callback: the retired graph keeps it.
    const std::span<const int> called = calls_->Of(slot.state, static_cast<int>(callback));
    if (called.empty()) return true;
    const AnimatorStateInfo info = StateInfo(slot);
    for (int b : called) {
        StateMachineBehaviour* behaviour = behaviourOf_[b];
        if constexpr (callback == Callback::Enter) {
            behaviour->OnStateEnter(*this, info, layer);
        } else if constexpr (callback == Callback::Update) {
            behaviour->OnStateUpdate(*this, info, layer);
        } else if constexpr (callback == Callback::Exit) {
            behaviour->OnStateExit(*this, info, layer);
        } else if constexpr (callback == Callback::Move) {
            behaviour->moveDeclined_ = false;
            behaviour->OnStateMove(*this, info, layer);
            if (!behaviour->moveDeclined_) moveTaken_ = true;
        } else {
            behaviour->OnStateIK(*this, info, layer);
        }
        if (!Live(generation)) return false;
    }
    return true;
}

void Animator::CollectListeners() {
    listenersAt_ = World::hierarchyVersion();
    const GameObject* go = gameObject();
    if (!listenersSeen_ || *listenersSeen_ != go->componentsVersion()) {
        listenerOf_.clear();
        for (const auto& c : go->components()) {
            if (auto* listener = dynamic_cast<AnimatorListener*>(c.get()))
                listenerOf_.emplace_back(c.get(), listener);
        }
        listenersSeen_ = go->componentsVersion();
    }
    listeners_.clear();
    for (const auto& [c, listener] : listenerOf_) {
        if (!c->destroyRequested() && c->isActiveAndEnabled()) listeners_.push_back(listener);
    }
}

bool Animator::RootMotionStep(uint32_t generation) {
    moveTaken_ = false;
    KeepListeners();
    for (size_t i = 0; i < listeners_.size(); ++i) {
        AnimatorListener* listener = listeners_[i];
        listener->moveDeclined_ = false;
        listener->OnAnimatorMove();
        if (!listener->moveDeclined_) moveTaken_ = true;
        if (!Live(generation)) return false;
    }
    for (int layer = 0; layer < layerCount(); ++layer) {
        const LayerRun& run = layers_[layer];
        if (!Call(Callback::Move, layer, run.current, generation)) return false;
        if (run.inTransition && !Call(Callback::Move, layer, run.next, generation)) return false;
    }
    ApplyRootMotion();
    return true;
}

void Animator::ApplyRootMotion() {
    if (moveTaken_ || (deltaPosition_ == Vector3::zero() && deltaTurn_ == 0.0f)) return;
    Transform* t = transform();
    t->SetPosition(t->position() + deltaPosition_);
    if (deltaTurn_ != 0.0f) t->SetRotation(t->rotation() * deltaRotation());
}

void Animator::ResetIK() {
    lookAtWeight_ = 0.0f;
    if (startPoseVersion_ == Transform::poseVersion() && startTreeVersion_ == World::hierarchyVersion()) {
        bodyPosition_ = startPosition_;
        bodyRotation_ = startRotation_;
    } else {
        bodyPosition_ = transform()->position();
        bodyRotation_ = transform()->rotation();
    }
}

bool Animator::IKPass(uint32_t generation) {
    const auto& layers = graph_->layers();
    ResetIK();
    KeepListeners();
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (!layers[layer].ikPass) continue;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            listeners_[i]->OnAnimatorIK(layer);
            if (!Live(generation)) return false;
        }
        const LayerRun& run = layers_[layer];
        if (!Call(Callback::IK, layer, run.current, generation)) return false;
        if (run.inTransition && !Call(Callback::IK, layer, run.next, generation)) return false;
    }
    return true;
}

}  // namespace engine
