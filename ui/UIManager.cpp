/*
 * Keeps the slots of a panel registry and passes calls on to the panels in them. NewBases sets up
 * the slots and has to come before Init, which finds the camera, and before panels are stored.
 * Slots are weak handles, so each use fetches the panel again and skips those that read null.
 * Loops that show, hide or shut panels walk a copy of the slots, since a panel's reaction may
 * change the original.
 */
#include "ui/UIManager.h"

#include "engine/AudioListener.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameObjectUtil.h"
#include "match/flow/GameUtil.h"
#include "ui/UIResc.h"

namespace {

// Depth-first in child order. An inactive child is skipped with its whole subtree, but the root's
// own camera counts whether or not the root is active.
engine::Camera* FirstCamera(engine::GameObject* root) {
    if (auto* own = root->GetComponent<engine::Camera>()) return own;
    for (engine::Transform* child : root->transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (engine::Camera* found = FirstCamera(child->gameObject())) return found;
    }
    return nullptr;
}

}  // namespace

void UIManager::SetMainMgr(UIManager* manager) {
    mainMgr_ = manager;
    // Both hooks capture nothing and look the main registry up at each call, so they follow a
    // later SetMainMgr and give null once the registry is gone.
    GameObjectUtil::mainUIRoot = []() -> const engine::Transform* {
        const UIManager* main = uiMainMgr();
        return main ? main->transform() : nullptr;
    };
    GameUtil::mainUICamera = []() -> engine::Camera* {
        const UIManager* main = uiMainMgr();
        return main ? main->uiCamera.get() : nullptr;
    };
}

void UIManager::NewBases(int maxIndex) {
    // A negative length is taken as 0. Such a registry still counts as valid, though every index
    // is then out of range.
    uiBases.assign(static_cast<size_t>(maxIndex > 0 ? maxIndex : 0), engine::Handle<UIBase>());
    hasBases_ = true;
}

void UIManager::Init() {
    uiCamera = FirstCamera(gameObject());
    if (!uiCamera) uiCamera = gameObject()->GetComponentInParent<engine::Camera>();
    // The listener goes on the camera's object, so without a camera none is added.
    if (engine::Camera* camera = uiCamera.get(); camera && !engine::AudioListener::AnyLive())
        camera->gameObject()->AddComponent<engine::AudioListener>();
    if (!hasBases_) engine::Log::Error("[UI] groupUI({0}) init failed!", gameObject()->name());
}

void UIManager::Clear() {
    for (const auto& slot : uiBases) {
        if (UIBase* panel = slot.get()) panel->Clear();
    }
    uiBases.clear();
    hasBases_ = false;
    uiCamera.Reset();
}

bool UIManager::Shuts() {
    // Copied: a panel that answers may open or remove others.
    std::vector<engine::Handle<UIBase>> slots = uiBases;
    for (const auto& slot : slots) {
        UIBase* panel = slot.get();
        if (panel && panel->isActive() && panel->Shuts()) return true;
    }
    return false;
}

void UIManager::ShutsAll() {
    std::vector<engine::Handle<UIBase>> slots = uiBases;
    for (const auto& slot : slots) {
        if (UIBase* panel = slot.get(); panel && panel->isActive()) panel->Shuts();
    }
}

UIBase* UIManager::At(int index) const {
    // With a capacity of 3, indexes 0 to 2 pass; -1 and 3 give null without a log, unlike in
    // Store.
    if (index < 0 || index >= capacity()) return nullptr;
    return uiBases[static_cast<size_t>(index)].get();
}

void UIManager::SetActive(bool value, int index) {
    if (UIBase* panel = At(index)) panel->SetActive(value);
}

void UIManager::SetActiveAll(bool value, UIBase* ignoreUI) {
    std::vector<engine::Handle<UIBase>> slots = uiBases;
    for (const auto& slot : slots) {
        if (UIBase* panel = slot.get(); panel && panel != ignoreUI) panel->SetActive(value);
    }
}

void UIManager::Remove(int index) {
    UIBase* panel = At(index);
    if (!panel) return;
    // Emptied before the panel is cleared, so code reached from Clear already finds the slot
    // empty. The local pointer keeps the panel reachable for the two calls below.
    uiBases[static_cast<size_t>(index)].Reset();
    panel->Clear();
    engine::GameObject::Destroy(panel->gameObject());
}

void UIManager::SetCanvasCamera(engine::GameObject* go) {
    if (!go) return;
    for (engine::Canvas* canvas : go->GetComponentsInChildren<engine::Canvas>()) {
        if (canvas->enabled()) canvas->SetWorldCamera(uiCamera.get());
    }
}

engine::GameObject* UIManager::MakeOBJ(UIResc uiResc) {
    engine::GameObject* templ = uiResc.GetObject();
    return templ ? engine::Template::Clone(templ) : nullptr;
}

engine::GameObject* UIManager::LoadOBJ(UIResc uiResc) { return uiResc.GetObject(); }

bool UIManager::Store(int index, UIBase* panel) {
    if (index < 0 || index >= capacity()) {
        engine::Log::Error("[UI] slot {0} is out of range (0 to {1})", index, capacity() - 1);
        return false;
    }
    uiBases[static_cast<size_t>(index)] = panel;
    return true;
}

engine::GameObject* UIManager::FindInTree(const std::string& name) const {
    std::vector<engine::GameObject*> stack{gameObject()};
    while (!stack.empty()) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == name) return o;
        const auto& children = o->transform()->children();
        // Pushed in reverse so that the first child is popped first: of children A and B, A's
        // whole subtree is searched before B. Inactive objects are searched too.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return nullptr;
}

void UIManager::LogFailure(const char* what, const std::string& name) {
    engine::Log::Error("[UI] object({0}) {1} failed!", name, what);
}
