#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Render layers the game uses, by the engine's layer numbers.
enum class LAYER { DEFAULT = 0, DEFAULT_UI = 5, DEFAULT_3D = 8, UI2 = 9, UIMAIN = 14, UI3D = 15 };

// Operations over the tree of scene objects. Null arguments make the attach operations return
// false and the setters do nothing; searches return null; nothing is logged.
//
// Searches go depth-first in pre-order (the start node first where said, then each child's whole
// subtree before the next child), inactive objects included; the first hit ends the search.
class GameObjectUtil {
  public:
    using ChildHandler = std::function<void(engine::GameObject*)>;

    // A copy of the template under rootObj, local position (0, 0, 0) and scale (1, 1, 1).
    static engine::GameObject* AddChild(engine::Transform* rootObj, const engine::GameObject* templ);
    // Get-or-create: the T already below rootObj (rootObj's own included), else the first T of a
    // new copy of the template; null when the copy has none.
    template <typename T>
    static T* AddChild(engine::Transform* rootObj, const engine::GameObject* templ);

    // Attaches the child keeping its world pose, then sets local position (0, 0, 0) and scale
    // (1, 1, 1).
    static bool AttachObject(engine::GameObject* goParent, engine::GameObject* goChild);
    // Attaches a child that has a rectangle transform, keeping its local layout values.
    static bool AttachObject_UGUI(engine::GameObject* goParent, engine::GameObject* goChild);
    // Attaches the child with local position (0, 0, 0) and a zero depth scale (1, 1, 0); when the
    // layers differ the child takes the parent's layer (its whole subtree with childLayer).
    static bool AttachUIObject(engine::GameObject* goParent, engine::GameObject* goChild, bool childLayer);

    // The first node named exactly `findname`, rootObj included.
    static engine::Transform* FindChildByName(engine::Transform* rootObj, std::string_view findname);
    static engine::Transform* FindChildByName(std::string_view targetName, engine::Transform* tm) {
        return FindChildByName(tm, targetName);
    }
    static engine::GameObject* FindChildByName(engine::GameObject* go, std::string_view findname);
    // The T of the first node named `findname` that carries one. A node of that name without a T
    // ends its own branch; the search goes on with the next sibling subtree.
    template <typename T>
    static T* FindChildComponentByName(engine::Transform* rootObj, std::string_view findname);
    // The first T: root's own, else in the children's subtrees in order.
    template <typename T>
    static T* FindChildInComponent(engine::Transform* root);
    // Appends every T below root (root's own not included), each child's descendants before the
    // child itself.
    template <typename T>
    static void FindChildInComponents(engine::Transform* root, std::vector<T*>& list);
    // True when goParent is goChild or one of its ancestors.
    static bool IsParentObject(const engine::GameObject* goParent, const engine::GameObject* goChild);
    // Calls the handler for each child in order; with `recursive`, each child's children follow
    // its own call (pre-order). The start object is not passed.
    static void IterateChildren(engine::GameObject* gameObject, const ChildHandler& childHandler,
                                bool recursive);

    // Sets the object's layer, and with `child` every descendant's.
    static void SetLayer(engine::GameObject* go, LAYER layer, bool child);
    // Changes the object's own active flag only when it differs.
    static void SetActive(engine::GameObject* go, bool active);
    // Sets the world position.
    static void SetPosition(engine::GameObject* go, engine::Vector3 pos);

    // The component-wise product of the local scales of the element and of its ancestors, going
    // up while the parent has a rectangle transform and is not the root of the main UI.
    static engine::Vector3 GetParentsScale(const engine::RectTransform* rectTransform);
    // The root of the main UI, or null; the UI sets it when it names its main registry.
    static inline const engine::Transform* (*mainUIRoot)() = nullptr;

    // Binds source's mesh to target's skeleton: a new object named like source, under root, whose
    // skinned mesh shares the mesh and materials of the first skinned mesh in source's subtree and
    // whose bone i is the node of target's subtree (target included) named like that mesh's bone i,
    // or null when target has none. Null when source has no skinned mesh; source (a template
    // object or a live copy) is left untouched.
    static engine::GameObject* AttachPlayerBone(engine::GameObject* target, engine::GameObject* root,
                                                const engine::GameObject* source);
    // Points every material of every renderer below obj (inactive ones included) at the running
    // program's shader of the same name, and enables the renderers: materials from a content pack
    // arrive with shader objects of their own.
    static void ReAssignShader(engine::GameObject* obj);

  private:
    template <typename T>
    static T* FindNamed(engine::Transform* node, std::string_view findname);
};

template <typename T>
T* GameObjectUtil::AddChild(engine::Transform* rootObj, const engine::GameObject* templ) {
    if (T* found = FindChildInComponent<T>(rootObj)) return found;
    engine::GameObject* copy = AddChild(rootObj, templ);
    return copy ? FindChildInComponent<T>(copy->transform()) : nullptr;
}

template <typename T>
T* GameObjectUtil::FindChildComponentByName(engine::Transform* rootObj, std::string_view findname) {
    return rootObj ? FindNamed<T>(rootObj, findname) : nullptr;
}

template <typename T>
T* GameObjectUtil::FindNamed(engine::Transform* node, std::string_view findname) {
    if (node->gameObject()->name() == findname) return node->GetComponent<T>();
    for (engine::Transform* child : node->children())
        if (T* found = FindNamed<T>(child, findname)) return found;
    return nullptr;
}

template <typename T>
T* GameObjectUtil::FindChildInComponent(engine::Transform* root) {
    if (!root) return nullptr;
    if (T* own = root->GetComponent<T>()) return own;
    for (engine::Transform* child : root->children())
        if (T* found = FindChildInComponent<T>(child)) return found;
    return nullptr;
}

template <typename T>
void GameObjectUtil::FindChildInComponents(engine::Transform* root, std::vector<T*>& list) {
    if (!root) return;
    for (engine::Transform* child : root->children()) {
        FindChildInComponents(child, list);
        for (T* found : child->gameObject()->GetComponents<T>()) list.push_back(found);
    }
}
