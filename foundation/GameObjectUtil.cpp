/*
 * Helpers for attaching, searching, layering and rebinding objects in the scene tree. The attach
 * calls differ in what they reset: AttachObject and AttachUIObject set local position and scale,
 * while AttachObject_UGUI only reparents. Name search and layer changes walk the tree recursively,
 * and AttachPlayerBone builds on the name search to match bones. Null objects are turned away with
 * false, null or no action.
 */
#include "foundation/GameObjectUtil.h"

#include "engine/GameObject.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Leaves rotation alone, so an attached object keeps whatever rotation reparenting gave it.
void ResetLocal(Transform* t, Vector3 scale) {
    t->SetLocalPosition(Vector3{0.0f, 0.0f, 0.0f});
    t->SetLocalScale(scale);
}

}  // namespace

GameObject* GameObjectUtil::AddChild(Transform* rootObj, const GameObject* templ) {
    GameObject* copy = engine::Template::Clone(templ, rootObj);
    if (copy) ResetLocal(copy->transform(), Vector3{1.0f, 1.0f, 1.0f});
    return copy;
}

bool GameObjectUtil::AttachObject(GameObject* goParent, GameObject* goChild) {
    if (!goParent || !goChild) return false;
    goChild->transform()->SetParent(goParent->transform(), true);
    ResetLocal(goChild->transform(), Vector3{1.0f, 1.0f, 1.0f});
    return true;
}

bool GameObjectUtil::AttachObject_UGUI(GameObject* goParent, GameObject* goChild) {
    if (!goParent || !goChild) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(goChild->transform());
    // Checked before reparenting, so a child without a RectTransform stays where it was.
    if (!rect) return false;
    rect->SetParent(goParent->transform(), false);
    return true;
}

bool GameObjectUtil::AttachUIObject(GameObject* goParent, GameObject* goChild, bool childLayer) {
    if (!goParent || !goChild) return false;
    goChild->transform()->SetParent(goParent->transform(), true);
    // The z scale of 0 flattens the child's depth, unlike AttachObject, which uses 1.
    ResetLocal(goChild->transform(), Vector3{1.0f, 1.0f, 0.0f});
    // Only the child's own layer is compared; when it already matches, its descendants are not
    // visited.
    if (goParent->layer() != goChild->layer())
        SetLayer(goChild, static_cast<LAYER>(goParent->layer()), childLayer);
    return true;
}

// Searches depth first, starting with the root itself, and the first match wins. If the first
// child holds a "Hand" and the second child is itself named "Hand", the one inside the first child
// is returned.
Transform* GameObjectUtil::FindChildByName(Transform* rootObj, std::string_view findname) {
    if (!rootObj) return nullptr;
    if (rootObj->gameObject()->name() == findname) return rootObj;
    for (Transform* child : rootObj->children())
        if (Transform* found = FindChildByName(child, findname)) return found;
    return nullptr;
}

GameObject* GameObjectUtil::FindChildByName(GameObject* go, std::string_view findname) {
    Transform* found = go ? FindChildByName(go->transform(), findname) : nullptr;
    return found ? found->gameObject() : nullptr;
}

bool GameObjectUtil::IsParentObject(const GameObject* goParent, const GameObject* goChild) {
    if (!goParent || !goChild) return false;
    // The walk starts at the child itself, so an object counts as its own parent.
    for (const Transform* t = goChild->transform(); t; t = t->parent())
        if (t == goParent->transform()) return true;
    return false;
}

void GameObjectUtil::IterateChildren(GameObject* gameObject, const ChildHandler& childHandler,
                                     bool recursive) {
    if (!gameObject || !childHandler) return;
    for (GameObject* child : gameObject->childObjects()) {
        // The handler runs before the descent, so in a recursive walk it must leave the child
        // alive; children it adds below that child are visited too.
        childHandler(child);
        if (recursive) IterateChildren(child, childHandler, true);
    }
}

void GameObjectUtil::SetLayer(GameObject* go, LAYER layer, bool child) {
    if (!go) return;
    go->SetLayer(static_cast<int>(layer));
    if (!child) return;
    for (GameObject* sub : go->childObjects()) SetLayer(sub, layer, true);
}

void GameObjectUtil::SetActive(GameObject* go, bool active) {
    // Skips the call when the object's own flag already matches; an inactive ancestor does not
    // count.
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void GameObjectUtil::SetPosition(GameObject* go, Vector3 pos) {
    if (go) go->transform()->SetPosition(pos);
}

Vector3 GameObjectUtil::GetParentsScale(const engine::RectTransform* rectTransform) {
    if (!rectTransform) return Vector3{1.0f, 1.0f, 1.0f};
    const Transform* mainRoot = mainUIRoot ? mainUIRoot() : nullptr;
    Vector3 scale = rectTransform->localScale();
    // Multiplies local scales upwards and stops before the main UI root or the first parent that
    // is not a RectTransform, leaving that one out. A rect scaled 2 under a parent scaled 0.5
    // gives 1.
    for (const Transform* t = rectTransform->parent(); t && t != mainRoot; t = t->parent()) {
        if (!dynamic_cast<const engine::RectTransform*>(t)) break;
        scale = Vector3::Scale(scale, t->localScale());
    }
    return scale;
}

// Puts the clone's skinned mesh on a new object under root, driven by the target's skeleton. Bones
// are matched by name, so both skeletons must use the same bone names, and a name that occurs
// twice resolves to the first one found.
GameObject* GameObjectUtil::AttachPlayerBone(GameObject* target, GameObject* root, const GameObject* clone) {
    if (!target || !root || !clone) return nullptr;
    const auto* source = FindChildInComponent<engine::SkinnedMeshRenderer>(clone->transform());
    if (!source) return nullptr;
    GameObject* bound = GameObject::Create(clone->name(), root->transform());
    auto* skin = bound->AddComponent<engine::SkinnedMeshRenderer>();
    // A mesh refers to bones by index, so an unmatched bone is kept as a null entry; skipping it
    // would shift the later ones.
    for (const engine::Handle<Transform>& bone : source->bones)
        skin->bones.emplace_back(bone ? FindChildByName(target->transform(), bone->gameObject()->name())
                                      : nullptr);
    // Mesh and materials are shared with the source, not copied, so changing them here affects the
    // source as well.
    skin->sharedMesh = source->sharedMesh;
    skin->sharedMaterials = source->sharedMaterials;
    skin->updateWhenOffscreen = true;
    skin->quality = source->quality;
    return bound;
}

// Looks up each material's shader again by its own name and stores the result in the shared
// material, so other renderers using that material change too.
void GameObjectUtil::ReAssignShader(GameObject* obj) {
    if (!obj) return;
    for (engine::Renderer* renderer : obj->GetComponentsInChildren<engine::Renderer>(true)) {
        for (const auto& material : renderer->sharedMaterials)
            if (material && material->shader)
                material->shader = engine::Shader::Find(material->shader->name());
        // Applies to each renderer found, including ones that were switched off before.
        renderer->SetEnabled(true);
    }
}
