#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Transform;

// A named scene object: an own active flag, a layer, a transform and components found by type.
// Objects are owned by the host's world; Destroy takes effect at the end of the frame.
class GameObject : public Object {
  public:
    // A new active root object in the current scene. TTransform lets layout objects carry a
    // derived transform.
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    // Runs the component's Awake (and OnEnable) before returning when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The objects directly below this one, in sibling order; the object above, or null.
    std::vector<GameObject*> childObjects() const;
    GameObject* parentObject() const;

    // Calls the method registered under this name on every component; false when none has it.
    bool SendMessage(std::string_view method);

    // Kept across scene loads; only a root object can be (the root of a child is marked instead).
    static void DontDestroyOnLoad(GameObject* object);
    bool keptAcrossLoads() const { return keepAcrossLoads_; }
    const std::string& scene() const { return scene_; }

    // Destroys at the end of the frame: OnDisable, OnDestroy, children with it.
    static void Destroy(Object* object);
    static void Destroy(Object* object, float delay);
    // Destroys now; for tools and tests.
    static void DestroyImmediate(Object* object);

    // An active object by name in any scene, or by path "root/child/grandchild".
    static GameObject* Find(std::string_view nameOrPath);

  private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    std::string tag_ = "Untagged";
    std::string scene_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool keepAcrossLoads_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// The host's set of live scene objects and the frame phases that walk them.
class World {
  public:
    static GameObject* NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    static void AttachComponent(GameObject* owner, std::unique_ptr<Component> component);
    static const std::vector<std::unique_ptr<GameObject>>& objects();
    static std::vector<GameObject*> RootObjects();

    // Lifecycle plumbing used by GameObject and Engine.
    static void ActivationChanged(GameObject* object, bool wasActive);
    static void EnabledChanged(Component* component);
    static void RequestDestroy(Object* object);
    static void FlushDestroys();
    static void DestroyNow(Object* object);
    static void TearDown(Component* component);
    static bool Runs(Component* component);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunPause(bool paused);
    static void RunQuit();

    // Destroys every object not kept across loads (all of them when `everything`).
    static void DestroyScene(bool everything);
    static void SetCurrentScene(std::string name);
    static const std::string& currentScene();

    // Counts changes of what the tree holds and shows: objects made, destroyed, re-parented,
    // re-ordered or (de)activated, components added, destroyed or (dis)abled. Derived views (the
    // UI's draw order) are kept while it stays the same; it never repeats, not even across resets.
    static std::uint64_t hierarchyVersion();
    static void HierarchyChanged();
};

template <typename TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "Create takes a transform type");
    return World::NewObject(std::move(name), std::make_unique<TTransform>(), parent);
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    World::AttachComponent(this, std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) found.push_back(t);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : childObjects()) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (GameObject* child : childObjects()) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine

#include "engine/Transform.h"
