#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/CachedCast.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace engine {

class Transform;

// A named scene object: an own active flag, a layer, a transform and components found by type.
// Objects are owned by the host's world; Destroy takes effect at the end of the frame.
class GameObject : public Object {
  public:
    // A new active object in the current scene, a root unless a parent is given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a derived transform, for layout objects.
    template <typename TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layersVersion_;
    }
    // One more whenever an object of this thread changes layer, so what is kept by layer (the
    // colliders a cast's mask takes) is known to hold until then.
    static std::uint64_t layersVersion() { return layersVersion_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    // Its own flag and every parent's: kept as flags and parents change, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    // Runs the component's Awake (and OnEnable) before returning when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // The first live component that is a T; after the first lookup of a type, found without a walk.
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
    // Counts the changes of components(): one more whenever a component joins or leaves the list.
    uint64_t componentsVersion() const { return componentsVersion_; }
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

    // An active object by name in any scene, or by path "root/child/grandchild": the first made of
    // those that fit. It looks only at the objects of that (root) name.
    static GameObject* Find(std::string_view nameOrPath);
    // Every object of that name in the current world, active or not, in no order.
    static std::vector<GameObject*> AllNamed(std::string_view name);

  private:
    friend class Component;
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // GetComponent's type-erased body: the cached answer for the type's key, else the first live
    // component that `as` accepts, kept for next time. The cache is read inline: it answers
    // nearly every lookup.
    void* FindComponent(const void* typeKey, void* (*as)(Component*)) const {
        for (const auto& [type, found] : typeCache_) {
            if (type == typeKey) return found;
        }
        return FindUncached(typeKey, as);
    }
    void* FindUncached(const void* typeKey, void* (*as)(Component*)) const;
    // Takes activeInHierarchy again from the parent's, and down the subtree where it changes.
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    std::string scene_;
    int layer_ = 0;
    static inline thread_local std::uint64_t layersVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepAcrossLoads_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsVersion_ = 0;
    size_t worldIndex_ = 0;
    size_t nameIndex_ = 0;  // its place in the world's list of its name's objects
    // What GetComponent found per asked type (keyed by ComponentTypeKey<T>); emptied whenever a
    // component comes or goes.
    mutable std::vector<std::pair<const void*, void*>> typeCache_;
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
    return static_cast<T*>(FindComponent(&ComponentTypeKey<T>, &ComponentAs<T>));
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = CachedCast<T>(c.get()); t && !c->destroyRequested()) found.push_back(t);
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

}  // namespace engine
