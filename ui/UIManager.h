#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "ui/UIBase.h"

struct UIResc;
namespace engine {
class Camera;
}

// A registry of panels: a fixed array of slots addressed by small numbers. The app's main
// registry has one slot per member of UI; scene roots and boxes with sub-panels are registries of
// their own, so registries nest. A registry refers to its panels without owning them until Remove,
// which destroys one; Clear forgets them all without destroying anything. A panel destroyed
// elsewhere reads as an empty slot.
class UIManager : public UIBase {
  public:
    // The app's main registry (set by MainUI::Initialize), or null.
    static UIManager* uiMainMgr() { return mainMgr_.get(); }
    // Also lets the layers below reach the main registry's root and camera.
    static void SetMainMgr(UIManager* manager);

    // A new empty slot array of that length.
    void NewBases(int maxIndex);
    bool isValid() const { return hasBases_; }
    int capacity() const { return static_cast<int>(uiBases.size()); }

    // Finds the camera (own tree first, then the ancestors) and makes sure an audio listener is
    // live; logs "[UI] groupUI({0}) init failed!" when NewBases was not called first.
    void Init() override;
    // Clear() on every panel in slot order, then forgets the slots and the camera.
    void Clear() override;
    // Offers the back key to the active panels from slot 0 up; true at the first that takes it.
    bool Shuts() override;
    // Every active panel runs its Shuts, whatever it answers.
    void ShutsAll();

    UIBase* At(int index) const;
    UIBase* operator[](int index) const { return At(index); }
    template <typename T>
    T* At(int index) const {
        return dynamic_cast<T*>(At(index));
    }
    template <typename T>
    T* GetUI(int index) const {
        return At<T>(index);
    }
    void SetActive(bool value, int index);
    using UIBase::SetActive;
    // SetActive(value) on every registered panel but ignoreUI, in slot order.
    void SetActiveAll(bool value, UIBase* ignoreUI);

    // Registers an existing object as the slot's panel (adding a T when missing), attached under
    // the parent (this registry's object by default) keeping its layout; then Init, SetActive,
    // SetStatic. Null without slots or object; an index out of range is logged and stores nothing.
    template <typename T>
    T* Add(int index, engine::GameObject* uiObject, engine::Transform* uiParent, bool _active, bool _static);
    // AddByFind, AddByMake, MakeUI and Active are defined in ui/UIManagerMake.h, included where
    // panels are registered from templates.
    // Registers the object of the template's name found in this registry's tree (itself first).
    template <typename T>
    T* AddByFind(int index, UIResc uiResc, engine::Transform* uiParent, bool _active, bool _static);
    // Registers a fresh clone of the template; its canvases are drawn by this registry's camera.
    template <typename T>
    T* AddByMake(int index, UIResc uiResc, engine::Transform* uiParent, bool _active, bool _static);
    // The same, without giving the clone the camera; the depth is not used.
    template <typename T>
    T* AddByMake(int depth, int index, UIResc uiResc, engine::Transform* uiParent, bool _active,
                 bool _static);
    template <typename T>
    T* MakeUI(int index, UIResc uiResc, engine::Transform* uiParent, bool _active, bool _static);
    // Shows the slot's T panel; else registers it by finding it (_find) or by cloning its template
    // (_make), shown and not static. Null (logged) when neither gives one; silently null when the
    // template cannot be had.
    template <typename T>
    T* Active(int index, UIResc uiResc, engine::Transform* uiParent, bool _find, bool _make);
    // Hides the slot's T panel and returns it.
    template <typename T>
    T* Inactive(int index);
    // Empties the slot, then Clear()s the panel and destroys its object; nothing for an empty slot.
    void Remove(int index);
    void RemoveUI(int index) { Remove(index); }
    // Every active canvas in the object's tree is drawn by this registry's camera.
    void SetCanvasCamera(engine::GameObject* go);

    // A fresh clone of the template, or null; the template object itself (not cloned), or null.
    static engine::GameObject* MakeOBJ(UIResc uiResc);
    static engine::GameObject* LoadOBJ(UIResc uiResc);

    engine::Handle<engine::Camera> uiCamera;  // the camera that draws this registry's panels

  private:
    bool Store(int index, UIBase* panel);
    engine::GameObject* FindInTree(const std::string& name) const;
    static void LogFailure(const char* what, const std::string& name);

    std::vector<engine::Handle<UIBase>> uiBases;
    bool hasBases_ = false;
    static inline engine::Handle<UIManager> mainMgr_;
};

template <typename T>
T* UIManager::Add(int index, engine::GameObject* uiObject, engine::Transform* uiParent, bool _active,
                  bool _static) {
    static_assert(std::is_base_of_v<UIBase, T>, "a registry holds panels");
    if (!hasBases_ || !uiObject) return nullptr;
    T* panel = uiObject->GetComponent<T>();
    if (!panel) panel = uiObject->AddComponent<T>();
    if (!panel) return nullptr;
    Attach(uiObject, uiParent ? uiParent : transform());
    if (!Store(index, panel)) return nullptr;
    panel->Init();
    panel->SetActive(_active);
    panel->SetStatic(_static);
    return panel;
}

template <typename T>
T* UIManager::Inactive(int index) {
    T* panel = At<T>(index);
    if (panel) panel->SetActive(false);
    return panel;
}
