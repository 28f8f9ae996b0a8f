/*
 * Implements the parts of a scene object that need the world or the transform tree: activation,
 * lookup by name or path, messages to components and the slow path of component lookup. Creation,
 * destruction and name lists are handed to the current World, while parents and children are read
 * through the transform. An object's effective active flag is stored, not computed on request, so
 * a change has to be carried down the subtree.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/DelayedCalls.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Pairs a component's pointer with its id so that a later check need not dereference the pointer:
// alive() looks the id up and compares addresses.
struct Entry {
    Component* component;
    ObjectId id;
    bool alive() const { return Object::Find(id) == component; }
};

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // Room for the transform and the few components most objects get, so adding them reallocates
    // nothing.
    components_.reserve(4);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::NewObject(std::move(name), std::make_unique<Transform>(), parent);
}
GameObject::~GameObject() = default;

// The parent's flag is read as stored, so a parent must be brought up to date before its children;
// hence the flag is written before the loop. An unchanged result ends the walk: a child switched
// off by its own flag stays inactive when its parent turns on, and nothing below it needs
// visiting.
void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = parentObject();
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    World::HierarchyChanged();
    // Taken before activeSelf_ changes, because ActivationChanged is given the state from before
    // the call.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // This object's flag alone: the change's walk brings those below in line.
    const GameObject* parent = parentObject();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->activeInHierarchy_);
    World::ActivationChanged(this, wasActive);
}

std::vector<GameObject*> GameObject::childObjects() const {
    std::vector<GameObject*> children;
    children.reserve(transform_->children().size());
    for (Transform* t : transform_->children()) children.push_back(t->gameObject());
    return children;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

bool GameObject::SendMessage(std::string_view method) {
    bool any = false;
    // A called method may add or remove components, which would invalidate a walk over
    // components_. Components added meanwhile get no call.
    std::vector<Entry> snapshot;
    for (const auto& c : components_) snapshot.push_back({c.get(), c->id()});
    for (const Entry& e : snapshot) {
        // The call stands left of the ||, so it still runs after an earlier component has returned
        // true.
        if (e.alive() && e.component->HasMethod(method)) any = e.component->CallMethod(method) || any;
    }
    return any;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform()->root()->gameObject()->keepAcrossLoads_ = true;
}

void GameObject::Destroy(Object* object) { World::RequestDestroy(object); }

void GameObject::Destroy(Object* object, float delay) {
    if (delay <= 0.0f) {
        Destroy(object);
        return;
    }
    DelayedCalls::Schedule(object, delay);
}

void GameObject::DestroyImmediate(Object* object) { World::DestroyNow(object); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    // For "a/b/c", first is "a" and the transform search gets "b/c"; without a slash, first is the
    // whole text.
    const bool isPath = first.size() != nameOrPath.size();
    const World& w = World::Current();
    const auto named = w.named_.find(first);
    if (named == w.named_.end()) return nullptr;
    const GameObject* firstMade = nullptr;
    GameObject* found = nullptr;
    for (GameObject* o : named->second) {
        // The list has no order, so the lowest worldIndex_ wins; later-made candidates are dropped
        // before the path search.
        if ((firstMade && o->worldIndex_ > firstMade->worldIndex_) || o->destroyRequested() ||
            !o->activeInHierarchy())
            continue;
        GameObject* fits = o;
        if (isPath) {
            if (o->parentObject()) continue;
            Transform* below = o->transform()->Find(nameOrPath.substr(first.size() + 1));
            if (!below || !below->gameObject()->activeInHierarchy()) continue;
            fits = below->gameObject();
        }
        // The comparison runs on the named root, while the result may be an object below it.
        firstMade = o;
        found = fits;
    }
    return found;
}

std::vector<GameObject*> GameObject::AllNamed(std::string_view name) {
    const World& w = World::Current();
    const auto named = w.named_.find(name);
    return named == w.named_.end() ? std::vector<GameObject*>() : named->second;
}

void GameObject::SetName(std::string name) {
    World& w = World::Current();
    // Unnamed runs while name_ still holds the old name, and Named once it holds the new one.
    w.Unnamed(this);
    name_ = std::move(name);
    w.Named(this);
}

void* GameObject::FindUncached(const void* typeKey, void* (*as)(Component*)) const {
    void* found = nullptr;
    for (const auto& c : components_) {
        if (void* t = as(c.get()); t && !c->destroyRequested()) {
            found = t;
            break;
        }
    }
    // A null result is kept too, so repeated lookups of an absent type skip the walk.
    typeCache_.emplace_back(typeKey, found);
    return found;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // The component points at this object's own flag and so sees later changes without being told.
    component->objectActive_ = &activeInHierarchy_;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    typeCache_.clear();
}

}  // namespace engine
