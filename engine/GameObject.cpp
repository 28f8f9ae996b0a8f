#include "engine/GameObject.h"

#include <algorithm>

#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace engine {
namespace {

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<ObjectId> pendingDestroy;
    std::string currentScene;
};

std::uint64_t& Version() {
    static std::uint64_t version = 0;
    return version;
}

WorldState& State() {
    static auto* state = new WorldState();
    return *state;
}

struct Entry {
    Component* component;
    ObjectId id;
    bool alive() const { return Object::Find(id) == component; }
};

// Walks a snapshot: components added during the walk wait for the next one, destroyed ones are skipped.
template <typename Fn>
void ForEachComponent(Fn&& fn) {
    std::vector<Entry> snapshot;
    for (const auto& object : State().objects) {
        for (const auto& c : object->components()) snapshot.push_back({c.get(), c->id()});
    }
    for (const Entry& e : snapshot) {
        if (e.alive()) fn(e.component);
    }
}

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject()) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    World::HierarchyChanged();
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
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
    std::vector<Entry> snapshot;
    for (const auto& c : components_) snapshot.push_back({c.get(), c->id()});
    for (const Entry& e : snapshot) {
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
    std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    for (const auto& object : State().objects) {
        GameObject* o = object.get();
        if (o->destroyRequested() || !o->activeInHierarchy()) continue;
        if (first.size() == nameOrPath.size()) {
            if (o->name() == nameOrPath) return o;
        } else if (!o->parentObject() && o->name() == first) {
            Transform* found = o->transform()->Find(nameOrPath.substr(first.size() + 1));
            if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
}

GameObject* World::NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->scene_ = State().currentScene;
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform));
    raw->transform_->awoken_ = true;
    raw->transform_->enableCalled_ = true;
    State().objects.push_back(std::move(object));
    HierarchyChanged();
    if (parent) raw->transform_->SetParent(parent, false);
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
        raw->OnEnable();
    }
}

const std::vector<std::unique_ptr<GameObject>>& World::objects() { return State().objects; }

std::vector<GameObject*> World::RootObjects() {
    std::vector<GameObject*> roots;
    for (const auto& o : State().objects) {
        if (!o->parentObject()) roots.push_back(o.get());
    }
    return roots;
}

void World::ActivationChanged(GameObject* object, bool wasActive) {
    bool nowActive = object->activeInHierarchy();
    if (wasActive == nowActive) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Entry> snapshot;
    for (GameObject* o : subtree) {
        if (o != object && !o->activeSelf()) continue;
        for (const auto& c : o->components()) snapshot.push_back({c.get(), c->id()});
    }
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
                c->OnEnable();
            }
        } else {
            RoutineScheduler::StopAll(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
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
        c->OnEnable();
    } else if (!c->enabled_ && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void World::RequestDestroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    if (auto* c = dynamic_cast<Component*>(object); c && c == c->gameObject()->transform()) {
        Log::Error("[Engine] a transform cannot be destroyed; destroy its object instead ({})", c->name());
        return;
    }
    object->destroyRequested_ = true;
    HierarchyChanged();
    State().pendingDestroy.push_back(object->id());
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; those go in the same flush.
    while (!State().pendingDestroy.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(State().pendingDestroy);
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
        c->OnDisable();
    }
    if (Object::Find(id) == c && c->awoken_) c->OnDestroy();
}

void World::DestroyNow(Object* object) {
    if (!object) return;
    HierarchyChanged();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        ObjectId id = go->id();
        go->destroyRequested_ = true;
        // Last child first: later objects sit later in the list, so each removal moves little.
        std::vector<GameObject*> children = go->childObjects();
        for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyNow(*it);
        if (Object::Find(id) != go) return;
        std::vector<Entry> snapshot;
        for (const auto& c : go->components()) snapshot.push_back({c.get(), c->id()});
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (it->alive()) TearDown(it->component);
        }
        go->transform()->SetParent(nullptr, false);
        auto& objects = State().objects;
        // Short-lived objects (clones, list items) sit near the end.
        auto found =
            std::find_if(objects.rbegin(), objects.rend(), [go](const auto& o) { return o.get() == go; });
        if (found != objects.rend()) {
            std::unique_ptr<GameObject> doomed = std::move(*found);
            objects.erase(std::next(found).base());
        }
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || c == c->gameObject()->transform()) return;
    c->destroyRequested_ = true;
    ObjectId id = c->id();
    TearDown(c);
    if (Object::Find(id) != c) return;
    auto& list = c->gameObject()->components_;
    auto found = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (found != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*found);
        list.erase(found);
    }
}

void World::RunStarts() {
    ForEachComponent([](Component* c) {
        if (!c->started_ && Runs(c)) {
            c->started_ = true;
            c->Start();
        }
    });
}

bool World::Runs(Component* c) {
    // An object whose destroy is pending still runs until the end of its frame.
    return c->awoken_ && c->enabled_ && c->gameObject()->activeInHierarchy();
}

void World::RunFixedUpdate() {
    ForEachComponent([](Component* c) {
        if (Runs(c) && c->started_) c->FixedUpdate();
    });
}

void World::RunUpdate() {
    ForEachComponent([](Component* c) {
        if (!Runs(c)) return;
        if (!c->started_) {
            c->started_ = true;
            ObjectId id = c->id();
            c->Start();
            if (Object::Find(id) != c || !Runs(c)) return;
        }
        c->Update();
    });
}

void World::RunLateUpdate() {
    ForEachComponent([](Component* c) {
        if (Runs(c) && c->started_) c->LateUpdate();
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

void World::SetCurrentScene(std::string name) { State().currentScene = std::move(name); }
const std::string& World::currentScene() { return State().currentScene; }

std::uint64_t World::hierarchyVersion() { return Version(); }
void World::HierarchyChanged() { ++Version(); }

}  // namespace engine
