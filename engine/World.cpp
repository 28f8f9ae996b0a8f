#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace {

struct Entry {
    Component* component;
    ObjectId id;
    bool alive() const { return Object::Find(id) == component; }
};

// For the rare walks that reach every component (pause, quit): a snapshot, so components added
// during the walk wait for the next one and destroyed ones are skipped.
template <typename Fn>
void ForEachComponent(Fn&& fn) {
    std::vector<Entry> snapshot;
    for (GameObject* object : World::Objects()) {
        for (const auto& c : object->components()) snapshot.push_back({c.get(), c->id()});
    }
    for (const Entry& e : snapshot) {
        if (e.alive()) fn(e.component);
    }
}

// One snapshot list per nesting depth of activation changes (a callback may change another
// object's), kept for the thread's next changes: activating a character allocates nothing.
struct ActivationScratch {
    std::vector<std::unique_ptr<std::vector<Entry>>> lists;  // each list stays where it is
    size_t depth = 0;
};
thread_local ActivationScratch activationScratch;

class ScratchList {
  public:
    ScratchList() {
        ActivationScratch& s = activationScratch;
        if (s.depth == s.lists.size()) s.lists.push_back(std::make_unique<std::vector<Entry>>());
        list_ = s.lists[s.depth++].get();
        list_->clear();
    }
    ~ScratchList() { --activationScratch.depth; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<Entry>& list() { return *list_; }

  private:
    std::vector<Entry>* list_;
};

}  // namespace

World::World() = default;
World::~World() = default;

World& World::MakeFirst() {
    current_ = new World();
    Publish();
    return *current_;
}

void World::Publish() {
    Object::registry_ =
        current_ ? ObjectSlots{current_->slots_.data(), current_->slots_.size()} : ObjectSlots{};
}

void World::Replace() {
    World& old = Current();
    old.DropEverything();
    current_ = new World();
    Publish();
    delete &old;
}

void World::Release() {
    if (!current_) return;
    current_->DropEverything();
    delete current_;
    current_ = nullptr;
    Publish();
}

size_t World::NextPartIndex() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void World::DropEverything() {
    // OnDestroy may make objects again; those go too.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        DestroyScene(true);
        CompactObjects();
    }
    if (!objects_.empty())
        Log::Error("[Engine] {} objects kept making objects while the world was torn down", objects_.size());
    // A part's destructor may ask for a part already gone; that one is made again and dropped.
    while (!partOrder_.empty()) {
        size_t index = partOrder_.back();
        partOrder_.pop_back();
        std::unique_ptr<PartBase> doomed = std::move(parts_[index]);
    }
}

ObjectId World::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
        if (this == current_) Publish();
    }
    ObjectSlot& slot = slots_[index];
    slot.object = object;
    // 0 marks a free slot: past the last generation the count starts again at 1.
    do slot.generation = ++lastGeneration_;
    while (slot.generation == 0);
    return {index, slot.generation};
}

void World::Unregister(ObjectId id) {
    if (id.index == 0 || id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
    slots_[id.index] = ObjectSlot{};
    free_.push_back(id.index);
}

GameObject* World::NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    World& w = Current();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->scene_ = w.currentScene_;
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform));
    // No transform (a rect one neither) defines a phase hook: it is awake and enabled without
    // joining any list, nor joins one when its object wakes again.
    raw->transform_->hooks_ = 0;
    raw->transform_->awoken_ = true;
    raw->transform_->enableCalled_ = true;
    raw->transform_->started_ = true;
    raw->worldIndex_ = w.objects_.size();
    w.objects_.push_back(std::move(object));
    w.Named(raw);
    HierarchyChanged();
    if (parent) {
        // Its transform is on no phase list and runs no routine: under a sleeping parent it is
        // only marked asleep.
        raw->transform_->Reparent(parent, false);
        raw->transform_->enableCalled_ = raw->activeInHierarchy();
    }
    return raw;
}

void World::AttachComponent(GameObject* owner, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    ObjectId id = raw->id();
    owner->Attach(std::move(component));
    HierarchyChanged();
    if (!owner->activeInHierarchy()) return;
    raw->awoken_ = true;
    raw->Awake();
    if (Object::Find(id) == raw && raw->enabled_ && owner->activeInHierarchy() && !raw->enableCalled_) {
        raw->enableCalled_ = true;
        Enter(raw);
        raw->OnEnable();
    }
}

std::vector<GameObject*> World::Objects() {
    std::vector<GameObject*> live;
    for (const auto& o : Current().objects_) {
        if (o) live.push_back(o.get());
    }
    return live;
}

std::vector<GameObject*> World::RootObjects() {
    std::vector<GameObject*> roots;
    for (const auto& o : Current().objects_) {
        if (o && !o->parentObject()) roots.push_back(o.get());
    }
    return roots;
}

void World::ActivationChanged(GameObject* object, bool wasActive) {
    bool nowActive = object->activeInHierarchy();
    if (wasActive == nowActive) return;
    ScratchList scratch;
    std::vector<Entry>& snapshot = scratch.list();
    // The subtree in pre-order, its flags brought in line with the root's on the way. An object
    // below the root that is inactive itself is left out with all below it: they slept before the
    // change and sleep after it, and nothing asleep is enabled or runs a routine (none starts on an
    // inactive object), so their flags and components have nothing to change. A plain transform
    // is awake from its start, joins no phase list and keeps the empty callbacks, so waking or
    // sleeping it does nothing but stop its routines: it is listed only for that.
    const bool transforms = !nowActive && Current().listedRoutines_ != 0;
    // Done before any callback runs, so a nested change starts from settled flags.
    auto visit = [&](auto& self, Transform* t) -> void {
        GameObject* below = t->gameObject();
        if (below != object) {
            if (!below->activeSelf_) return;
            // Every object between it and the root is active itself.
            below->activeInHierarchy_ = nowActive;
        }
        // The transform is always an object's first component.
        const auto& components = below->components();
        if (transforms || typeid(*t) != typeid(Transform)) snapshot.push_back({t, t->id()});
        for (size_t i = 1; i < components.size(); ++i)
            snapshot.push_back({components[i].get(), components[i]->id()});
        for (Transform* child : t->children()) self(self, child);
    };
    visit(visit, object->transform());
    for (const Entry& e : snapshot) {
        if (!e.alive()) continue;
        Component* c = e.component;
        bool active = c->gameObject()->activeInHierarchy();
        if (active) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
                if (!e.alive()) continue;
            }
            if (c->enabled_ && !c->enableCalled_ && c->gameObject()->activeInHierarchy()) {
                c->enableCalled_ = true;
                Enter(c);
                c->OnEnable();
            }
        } else {
            // The scheduler's own first test, asked here: most subtrees sleep while no routine runs.
            if (Current().listedRoutines_ != 0) RoutineScheduler::StopAll(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Leave(c);
                c->OnDisable();
            }
        }
    }
}

void World::EnabledChanged(Component* c) {
    HierarchyChanged();
    if (!c->awoken_ || !c->gameObject()->activeInHierarchy()) return;
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Enter(c);
        c->OnEnable();
    } else if (!c->enabled_ && c->enableCalled_) {
        c->enableCalled_ = false;
        Leave(c);
        c->OnDisable();
    }
}

void World::RequestDestroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c == c->gameObject()->transform()) {
            Log::Error("[Engine] a transform cannot be destroyed; destroy its object instead ({})",
                       c->name());
            return;
        }
        c->gameObject()->typeCache_.clear();
    }
    object->destroyRequested_ = true;
    HierarchyChanged();
    Current().pendingDestroy_.push_back(object->id());
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; those go in the same flush.
    auto& pending = Current().pendingDestroy_;
    while (!pending.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pending);
        for (ObjectId id : batch) {
            if (Object* object = Object::Find(id)) DestroyNow(object);
        }
    }
}

void World::TearDown(Component* c) {
    RoutineScheduler::StopAll(c);
    DelayedCalls::CancelAll(c);
    ObjectId id = c->id();
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Leave(c);
        c->OnDisable();
    }
    if (Object::Find(id) == c && c->awoken_) c->OnDestroy();
}

void World::RemoveObject(GameObject* object) {
    Unnamed(object);
    std::unique_ptr<GameObject> doomed = std::move(objects_[object->worldIndex_]);
    ++objectHoles_;
    // Compacting once half the list is holes keeps a destroy constant in the amortised sense.
    if (objectHoles_ > 32 && objectHoles_ * 2 > objects_.size()) CompactObjects();
}

void World::CompactObjects() {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    objectHoles_ = 0;
}

void World::Named(GameObject* object) {
    std::vector<GameObject*>& same = named_.try_emplace(object->name_).first->second;
    object->nameIndex_ = same.size();
    same.push_back(object);
}

void World::Unnamed(GameObject* object) {
    const auto same = named_.find(object->name_);
    std::vector<GameObject*>& list = same->second;
    GameObject* last = list.back();
    list[object->nameIndex_] = last;
    last->nameIndex_ = object->nameIndex_;
    list.pop_back();
    if (list.empty()) named_.erase(same);
}

void World::Begin(Component* c) {
    c->started_ = true;
    Leave(c, Starting);
    c->Start();
}

void World::DestroyObject(GameObject* go, const GameObject* doomedParent) {
    ObjectId id = go->id();
    go->destroyRequested_ = true;
    // Last child first: each one leaves the end of its parent's list, so a removal moves nothing.
    // Children made while the others go, go too.
    auto& children = go->transform_->children_;
    while (!children.empty()) {
        Transform* last = children.back();
        DestroyObject(last->gameObject(), go);
        if (Object::Find(id) != go) return;
        if (!children.empty() && children.back() == last) break;
    }
    std::vector<Entry> snapshot;
    snapshot.reserve(go->components().size());
    for (const auto& c : go->components()) snapshot.push_back({c.get(), c->id()});
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (it->alive()) TearDown(it->component);
    }
    if (Object::Find(id) != go) return;
    go->transform_->LeaveParentForDestroy(doomedParent && go->parentObject() == doomedParent);
    Current().RemoveObject(go);
}

void World::DestroyNow(Object* object) {
    if (!object) return;
    HierarchyChanged();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObject(go, nullptr);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || c == c->gameObject()->transform()) return;
    c->destroyRequested_ = true;
    c->gameObject()->typeCache_.clear();
    ObjectId id = c->id();
    TearDown(c);
    if (Object::Find(id) != c) return;
    auto& list = c->gameObject()->components_;
    auto found = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (found != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*found);
        list.erase(found);
        ++c->gameObject()->componentsVersion_;
    }
}

bool World::Runs(Component* c) {
    // An object whose destroy is pending still runs until the end of its frame.
    return c->awoken_ && c->enabled_ && c->gameObject()->activeInHierarchy();
}

void World::Enter(Component* c) {
    // Most components that wake again have started and define no phase hook.
    constexpr auto kHooked = (1u << FixedUpdating) | (1u << Updating) | (1u << LateUpdating);
    if (c->started_ && (c->hooks_ & ~c->idle_ & kHooked) == 0) return;
    World& w = Current();
    auto join = [&w, c](Phase phase) {
        if (c->phaseSlot_[phase] >= 0) return;
        PhaseList& list = w.phases_[phase];
        c->phaseSlot_[phase] = static_cast<int32_t>(list.items.size());
        list.items.push_back(c);
    };
    if (!c->started_) join(Starting);
    for (Phase phase : {FixedUpdating, Updating, LateUpdating}) {
        if (c->hooks_ & ~c->idle_ & (1u << phase)) join(phase);
    }
}

void World::Leave(Component* c, Phase phase) {
    int32_t& slot = c->phaseSlot_[phase];
    if (slot < 0) return;
    PhaseList& list = Current().phases_[phase];
    list.items[static_cast<size_t>(slot)] = nullptr;
    ++list.holes;
    slot = -1;
    // Objects made and destroyed between frames leave holes no walk clears.
    if (list.walking == 0 && list.holes > 64 && list.holes * 2 > list.items.size()) Current().Compact(phase);
}

void World::Leave(Component* c) {
    // A slot is -1 off its list: all four are -1 for most components.
    static_assert(PhaseCount == 4);
    const int32_t* slot = c->phaseSlot_;
    if ((slot[0] & slot[1] & slot[2] & slot[3]) == -1) return;
    for (int phase = 0; phase < PhaseCount; ++phase) Leave(c, static_cast<Phase>(phase));
}

template <typename Fn>
void World::Walk(Phase phase, Fn&& fn) {
    PhaseList& list = phases_[phase];
    ++list.walking;
    const size_t end = list.items.size();
    for (size_t i = 0; i < end; ++i) {
        if (Component* c = list.items[i]) fn(c);
    }
    if (--list.walking == 0 && list.holes > 0) Compact(phase);
}

void World::Compact(Phase phase) {
    PhaseList& list = phases_[phase];
    size_t kept = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->phaseSlot_[phase] = static_cast<int32_t>(kept);
        list.items[kept++] = c;
    }
    list.items.resize(kept);
    list.holes = 0;
}

void World::RunStarts() {
    // Most frames start nothing.
    if (phases_[Starting].items.empty()) return;
    Walk(Starting, [](Component* c) {
        if (!c->started_) Begin(c);
    });
}

inline void World::FixedStep(PhaseList& list) {
    // A sleeper's early-wake check is asked once for a run of sleepers that share it: between
    // two of them no FixedUpdate runs that could change its answer.
    bool (*asked)() = nullptr;
    bool answer = false;
    const size_t end = list.items.size();
    for (size_t i = 0; i < end; ++i) {
        Component* c = list.items[i];
        if (!c || !c->started_) continue;
        if (c->fixedSleeps_ > 0) {
            if (c->fixedWakeEarly_ != asked) {
                asked = c->fixedWakeEarly_;
                answer = asked && asked();
            }
            if (!answer) {
                --c->fixedSleeps_;
                continue;
            }
            c->fixedUnslept_ = c->fixedSleeps_;
            c->fixedSleeps_ = 0;
        }
        asked = nullptr;
        answer = false;
        c->FixedUpdate();
    }
}

bool World::TakeFixedRun(PhaseList& list) {
    TimeState& t = clock_;
    int steps = static_cast<int>(1 + t.accumulator / Time::FixedStepTicks);
    Component* sole = nullptr;
    for (Component* c : list.items) {
        if (!c || !c->started_) continue;
        if (c->fixedSleeps_ == 0) {
            if (sole) return false;
            sole = c;
            continue;
        }
        // The run changes nothing an early-wake check reads: asleep now, the sleeper sleeps on
        // through the run, or up to the step its sleep ends before.
        if (c->fixedWakeEarly_ && c->fixedWakeEarly_()) return false;
        steps = std::min(steps, c->fixedSleeps_);
    }
    if (!sole) return false;
    const int taken = std::min(sole->FixedUpdates(steps), steps);
    if (taken <= 0) return false;
    for (Component* c : list.items)
        if (c && c != sole && c->started_ && c->fixedSleeps_ > 0) c->fixedSleeps_ -= taken;
    t.accumulator -= (taken - 1) * Time::FixedStepTicks;
    t.fixed += (taken - 1) * Time::FixedStepTicks;
    return true;
}

void World::RunFixedSteps(float frameDelta) {
    TimeState& t = clock_;
    if (t.accumulator < Time::FixedStepTicks) return;
    // The frame's fixed steps share one walk's bookkeeping: between two of them only the fixed
    // step's routines run, a component that leaves meanwhile leaves a hole each step skips, and
    // the list keeps its order whether it is compacted between the steps or after them.
    PhaseList& list = phases_[FixedUpdating];
    ++list.walking;
    t.inFixedStep = true;
    t.deltaTime = Time::fixedDeltaTime();
    do {
        t.accumulator -= Time::FixedStepTicks;
        t.fixed += Time::FixedStepTicks;
        // A run of steps in which only one component would run may be taken in one call.
        if (t.accumulator >= Time::FixedStepTicks && listedRoutines_ == 0 && TakeFixedRun(list)) continue;
        FixedStep(list);
        if (listedRoutines_ != 0) RoutineScheduler::Tick(Routine::WaitKind::FixedUpdate);
    } while (t.accumulator >= Time::FixedStepTicks);
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
    if (--list.walking == 0 && list.holes > 0) Compact(FixedUpdating);
}

void World::RunUpdate() {
    Walk(Updating, [](Component* c) {
        if (!c->started_) {
            ObjectId id = c->id();
            Begin(c);
            if (Object::Find(id) != c || !c->enableCalled_) return;
        }
        c->Update();
    });
}

void World::RunLateUpdate() {
    Walk(LateUpdating, [](Component* c) {
        if (c->started_) c->LateUpdate();
    });
}

void World::RunPause(bool paused) {
    ForEachComponent([paused](Component* c) {
        if (c->awoken_) c->OnApplicationPause(paused);
    });
}

void World::RunQuit() {
    ForEachComponent([](Component* c) {
        if (c->awoken_) c->OnApplicationQuit();
    });
}

void World::DestroyScene(bool everything) {
    std::vector<Handle<GameObject>> roots;
    for (GameObject* root : RootObjects()) {
        if (everything || !root->keptAcrossLoads()) roots.emplace_back(root);
    }
    for (const auto& root : roots) {
        if (root) DestroyNow(root.get());
    }
    FlushDestroys();
}

void World::SetCurrentScene(std::string name) { Current().currentScene_ = std::move(name); }
const std::string& World::currentScene() { return Current().currentScene_; }

}  // namespace engine
