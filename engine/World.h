#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/TimeState.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Everything the host keeps: the objects and their id registry, the scene, the frame phases'
// lists, the loop's clock, and one part per subsystem (routines, delayed calls, colliders,
// resources, input, tweens, caches), each made on first use. One world is current on each thread (made there
// on first use); the static facades (GameObject, Time, Resources, ...) forward to it, and Engine::Reset
// replaces it whole. Worlds of different threads share nothing.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return current_ ? *current_ : MakeFirst(); }
    // Destroys every object of the current world (OnDisable and OnDestroy run), drops its parts
    // and makes a fresh world current. Ids of the old world's objects never match a new object.
    static void Replace();
    // Destroys the current thread's world, as Replace does, and leaves none current: the last call
    // of a thread that used the host.
    static void Release();

    // This world's part of type T, made on first use; parts go in the reverse order they came.
    template <typename T>
    T& Get();
    // The loop's clock, read many times a frame, is kept in the world itself.
    TimeState& clock() { return clock_; }
    // Whether this host draws its frames (Screen's flag), asked many times a frame beside the clock.
    bool& framesDrawn() { return framesDrawn_; }
    // How many routines the scheduler lists in this world (at least: never fewer), so the loop's
    // phases skip the scheduler while none waits.
    std::size_t& listedRoutines() { return listedRoutines_; }
    // The scaled tick the earliest delayed call of this world falls due at (at most: never later;
    // the largest tick while none waits), so the loop passes over the delayed calls until then.
    std::int64_t& delayedCallsDue() { return delayedCallsDue_; }
    // Whether a scene load or unload may wait (at least: never false while one does), so the loop
    // passes over the scene manager while none is asked for.
    bool& loadsAsked() { return loadsAsked_; }
    // Whether a key, the pointer or a finger was asked for or may still change what a frame reads
    // (at least: never false while one may), so the loop passes over the input while none is.
    bool& inputBusy() { return inputBusy_; }
    // Whether a destroy waits for the end of the frame.
    bool destroysPending() const { return !pendingDestroy_.empty(); }

    // The id registry behind Object and Handle.
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const ObjectSlot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // Objects and lifecycle plumbing used by GameObject, Component, Transform and Engine; they act
    // on the current world.
    static GameObject* NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    static void AttachComponent(GameObject* owner, std::unique_ptr<Component> component);
    // The live objects in the order they were made.
    static std::vector<GameObject*> Objects();
    static std::vector<GameObject*> RootObjects();

    static void ActivationChanged(GameObject* object, bool wasActive);
    static void EnabledChanged(Component* component);
    static void RequestDestroy(Object* object);
    static void FlushDestroys();
    static void DestroyNow(Object* object);
    static void TearDown(Component* component);
    static bool Runs(Component* component);

    // The frame phases walk only the components that run and may define the phase's hook.
    // Components enabled during a walk wait for the next one; those disabled or destroyed during
    // it are skipped.
    void RunStarts();
    // The fixed steps the clock's accumulator owes, each a walk of FixedUpdate then the routines
    // waiting for a fixed step; the frame's delta time is set back after them.
    void RunFixedSteps(float frameDelta);
    void RunUpdate();
    void RunLateUpdate();
    static void RunPause(bool paused);
    static void RunQuit();

    // Destroys every object not kept across loads (all of them when `everything`).
    static void DestroyScene(bool everything);
    static void SetCurrentScene(std::string name);
    static const std::string& currentScene();

    // Counts changes of what the tree holds and shows: objects made, destroyed, re-parented,
    // re-ordered or (de)activated, components added, destroyed or (dis)abled. Derived views (the
    // UI's draw order) are kept while it stays the same; it never repeats on a thread, not even
    // across resets.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void HierarchyChanged() { ++hierarchyVersion_; }

    // Phase bookkeeping for Component: the phase lists a component is on.
    enum Phase : uint8_t { Starting, FixedUpdating, Updating, LateUpdating, PhaseCount };
    static void Enter(Component* component);
    static void Leave(Component* component);
    static void Leave(Component* component, Phase phase);

  private:
    friend class GameObject;
    struct PhaseList {
        std::vector<Component*> items;  // null where a component left; compacted after a walk
        size_t holes = 0;
        int walking = 0;
    };
    struct PartBase {
        virtual ~PartBase() = default;
    };
    template <typename T>
    struct PartOf : PartBase {
        T value;
    };

    static World& MakeFirst();
    // Shows the current world's registry to Object::Find; after the registry grows or another world
    // becomes current.
    static void Publish();
    static size_t NextPartIndex();
    template <typename T>
    [[gnu::noinline]] T& Make(size_t index);
    template <typename Fn>
    void Walk(Phase phase, Fn&& fn);
    void Compact(Phase phase);
    inline void FixedStep(PhaseList& list);
    // Offers the frame's fixed steps from the one now due to the one component the walk would call
    // in them, where the others sleep through them (see Component::FixedUpdates); true when it
    // took some, the clock then at the last one it took.
    bool TakeFixedRun(PhaseList& list);
    // Children last-first, then the components, then the object leaves its parent and the list.
    static void DestroyObject(GameObject* object, const GameObject* doomedParent);
    void RemoveObject(GameObject* object);
    void CompactObjects();
    // Keeps the object in (or out of) the list of its name's live objects.
    void Named(GameObject* object);
    void Unnamed(GameObject* object);
    static void Begin(Component* component);
    void DropEverything();

    static inline thread_local World* current_ = nullptr;
    // Across the worlds of every thread, so an id never comes back nor matches another world's.
    static inline std::atomic<uint32_t> lastGeneration_ = 0;
    static inline thread_local std::uint64_t hierarchyVersion_ = 0;

    std::vector<ObjectSlot> slots_{ObjectSlot{}};  // index 0 is never used: a zero id is "no object"
    std::vector<uint32_t> free_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // null where an object left
    size_t objectHoles_ = 0;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // The live objects of each name, in no order: a find by name looks at those, not at them all.
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> named_;
    std::vector<ObjectId> pendingDestroy_;
    std::string currentScene_;
    PhaseList phases_[PhaseCount];
    std::vector<std::unique_ptr<PartBase>> parts_;
    std::vector<size_t> partOrder_;
    TimeState clock_;
    bool framesDrawn_ = false;
    std::size_t listedRoutines_ = 0;
    std::int64_t delayedCallsDue_ = INT64_MAX;
    bool loadsAsked_ = false;
    bool inputBusy_ = false;
};

// Inline and small, with the making out of line: the clock, the input and the routines are asked
// for many times a frame.
template <typename T>
inline T& World::Get() {
    static const size_t index = NextPartIndex();
    if (index < parts_.size())
        if (PartBase* part = parts_[index].get()) return static_cast<PartOf<T>*>(part)->value;
    return Make<T>(index);
}

template <typename T>
T& World::Make(size_t index) {
    if (index >= parts_.size()) parts_.resize(index + 1);
    std::unique_ptr<PartBase>& part = parts_[index];
    part = std::make_unique<PartOf<T>>();
    partOrder_.push_back(index);
    return static_cast<PartOf<T>&>(*part).value;
}

}  // namespace engine
