#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/CachedCast.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace engine {

class GameObject;
class Transform;
struct AnimationEvent;

// Base of every component. The host calls, in this order over a component's life:
//   Awake            inside AddComponent (or when its object first becomes active)
//   OnEnable         after Awake, and whenever it becomes enabled and active again
//   Start            once, before its first Update
//   FixedUpdate      every fixed step (0.02 s of scaled time)
//   Update, LateUpdate  every frame
//   OnDisable        when disabled, deactivated or destroyed while enabled
//   OnDestroy        at the end of the frame in which it (or its object) was destroyed
// OnApplicationPause and OnApplicationQuit reach every live component. A frame phase calls only
// the components that define its hook: the base hooks take their component off the phase.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Inline, with the object's flag read through a pointer: asked for hundreds of thousands of
    // times a match.
    bool isActiveAndEnabled() const { return enabled_ && *objectActive_; }

    // The first live T on this component's object, as GameObject::GetComponent finds it.
    template <typename T>
    T* GetComponent() const;

    // Routines hosted by this component; they stop when it is destroyed or its object deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Methods callable by name: delayed calls, messages and animation events find them here. A
    // name has one method: registering it again, in either form, replaces it. A method that takes
    // the animation event is called with an empty one from a delayed call or a message.
    void RegisterMethod(std::string name, std::function<void()> method);
    void RegisterMethod(std::string name, std::function<void(const AnimationEvent&)> method);
    bool HasMethod(std::string_view name) const;
    bool CallMethod(std::string_view name);
    bool CallMethod(std::string_view name, const AnimationEvent& event);

    // Delayed calls by method name (scaled time); cancelled when the component is destroyed.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Whether the frame's update walk calls Update (it does from the start): a component whose
    // Update has nothing to do takes itself off the walk, and back on once it has. Taken back on
    // during a walk, it is called from the next one. The same for the fixed steps' FixedUpdate.
    void SetUpdating(bool updating) { SitOut(World::Updating, !updating); }
    void SetFixedUpdating(bool updating) { SitOut(World::FixedUpdating, !updating); }
    void SetLateUpdating(bool updating) { SitOut(World::LateUpdating, !updating); }
    // The fixed steps' walk passes over FixedUpdate the next `steps` times it comes to this
    // component (it keeps its place in the walk), unless `wakeEarly` answers true there: then
    // FixedUpdate is called at once, with the passes not slept in fixedStepsUnslept(), and the
    // sleep is over. Cheaper than a FixedUpdate that returns at once: consecutive sleepers with
    // the same check ask it once. 0 steps wakes it.
    void SleepFixedSteps(int steps, bool (*wakeEarly)() = nullptr) {
        fixedSleeps_ = steps > 0 ? steps : 0;
        fixedUnslept_ = 0;
        fixedWakeEarly_ = wakeEarly;
    }
    // How many passes of the last sleep were cut short by its early wake (0 when it slept them all).
    int fixedStepsUnslept() const { return fixedUnslept_; }

  private:
    friend class GameObject;
    friend class World;
    friend class Screen;

    // The phase hooks; derived classes override them at any access. Private, so no override can
    // call these: reaching one means the class does not define that hook, and it leaves the phase.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    // A run of the frame's fixed steps in one call, offered while no routine is listed and the
    // component is the only one the fixed walk would call in them (the others sleep through, and
    // their early-wake checks, asked before the run, answer no): it does what that many
    // FixedUpdate calls would and returns how many it took, from the first (0: none, they are
    // called one by one). The clock stands at the first step's throughout, so a step that reads
    // it, adds or wakes a component or changes what a wake check reads is not taken this way.
    virtual int FixedUpdates(int /*steps*/) { return 0; }

    void SitOut(World::Phase phase, bool idle);

    // GetComponent's body out of line, so that a component's source need not see GameObject.
    void* FindSibling(const void* typeKey, void* (*as)(Component*)) const;

    GameObject* gameObject_ = nullptr;
    // The object's activeInHierarchy flag (false until the component is attached).
    static constexpr bool kDetached = false;
    const bool* objectActive_ = &kDetached;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    // The phase hooks not yet known to be the base's, one bit per World::Phase.
    uint8_t hooks_ = (1u << World::FixedUpdating) | (1u << World::Updating) | (1u << World::LateUpdating);
    uint8_t idle_ = 0;  // the phase hooks it has taken itself off, one bit per World::Phase
    int32_t phaseSlot_[World::PhaseCount] = {-1, -1, -1, -1};  // place on each phase list, or -1
    int fixedSleeps_ = 0;                                      // passes of the fixed walk still to sleep
    int fixedUnslept_ = 0;
    bool (*fixedWakeEarly_)() = nullptr;
    std::map<std::string, std::function<void()>, std::less<>> methods_;
    std::map<std::string, std::function<void(const AnimationEvent&)>, std::less<>> eventMethods_;
};

// One address per type, to key GetComponent's cache.
template <typename T>
inline constexpr char ComponentTypeKey = 0;

// GetComponent's type test as a plain function: the component as a T (type-erased), or null.
template <typename T>
void* ComponentAs(Component* component) {
    return CachedCast<T>(component);
}

template <typename T>
T* Component::GetComponent() const {
    return static_cast<T*>(FindSibling(&ComponentTypeKey<T>, &ComponentAs<T>));
}

}  // namespace engine
