#pragma once
#include <deque>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// Ready-made copies of one template object for list screens. Idle copies hang, inactive and on
// the pool object's layer, under a hidden holder "_GoPool_" below the pool's object, and are
// handed out oldest first. The pool starts with initSize copies (once a template is known), grows
// by stepSize whenever a request finds it empty, never shrinks, never destroys a copy and does not
// track the copies it handed out.
class GameObjectPool : public engine::Component {
  public:
    // Adds a pool to `go` and sets it up; null (logged " >>> [GameObjectPool] component add
    // failed!!") when no component can be added.
    static GameObjectPool* MakeComponent(engine::GameObject* go, engine::GameObject* templ, int initSize = 16,
                                         int stepSize = 8);

    // Stores the template and sizes, makes the holder and fills an empty pool.
    void Setting(engine::GameObject* templ, int _initSize, int _stepSize);
    // Makes the holder once, filled when a template is already set.
    void Init();

    // An idle copy, growing the pool by stepSize when it is empty; null without a template.
    engine::GameObject* New();
    // The oldest idle copy, or null.
    engine::GameObject* Pop();
    // Parks the object as an idle copy (a copy pushed twice is listed twice).
    void Push(engine::GameObject* go);
    void Delete(engine::GameObject* go) { Push(go); }
    // A new copy of the template, under the holder.
    engine::GameObject* Clone();

    // An active copy attached under the parent as a UI object on the parent's layer, or null.
    engine::GameObject* AddChild(engine::GameObject* goParent);
    engine::GameObject* AddChild(engine::Transform* parent) {
        return AddChild(parent ? parent->gameObject() : nullptr);
    }
    template <typename T>
    T* AddChild(engine::GameObject* goParent);
    template <typename T>
    T* AddChild(engine::Transform* parent) {
        return AddChild<T>(parent ? parent->gameObject() : nullptr);
    }

    // Parks every direct child of the parent, in child order, whatever pool it came from; false
    // when the parent has no children.
    bool Remove(engine::GameObject* goParent);
    // The same for the children that carry a T only; true whenever the parent had children.
    template <typename T>
    bool Remove(engine::GameObject* goParent);

    int idleCount() const { return static_cast<int>(goList.size()); }
    engine::GameObject* holder() const { return goRoot.get(); }

    int initSize = 16;
    int stepSize = 8;

  protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

  private:
    void PushNew(int count);
    template <typename Parks>
    bool RemoveIf(engine::GameObject* goParent, Parks&& parks);

    engine::Handle<engine::GameObject> goRoot;
    std::deque<engine::Handle<engine::GameObject>> goList;
    engine::Handle<engine::GameObject> goTemplate;
};

template <typename T>
T* GameObjectPool::AddChild(engine::GameObject* goParent) {
    engine::GameObject* copy = AddChild(goParent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <typename T>
bool GameObjectPool::Remove(engine::GameObject* goParent) {
    return RemoveIf(goParent, [](engine::GameObject* child) { return child->GetComponent<T>() != nullptr; });
}

template <typename Parks>
bool GameObjectPool::RemoveIf(engine::GameObject* goParent, Parks&& parks) {
    if (!goParent || goParent->transform()->childCount() == 0) return false;
    for (engine::GameObject* child : goParent->childObjects())
        if (parks(child)) Push(child);
    return true;
}
