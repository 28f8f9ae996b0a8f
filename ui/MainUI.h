#pragma once
#include <memory>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "ui/CanvasDepthManager.h"
#include "ui/UI.h"
#include "ui/UIBase.h"

struct UIResc;
namespace engine {
class Canvas;
}

// The app's UI root: the persistent UI tree (template "Common"/"MainUI" with the roots
// "Root_Camera" and "Root_Overlay" and a camera), its two root holders and the main registry of
// 71 slots (UIManager::uiMainMgr). Every scene and box opens, finds, hides and removes its panel in
// a main-registry slot through here. Under the camera root panels are ordered by sibling place
// (each one opened goes on top); under the overlay root by depth layers, a higher depth above.
class MainUI {
  public:
    // Builds the UI tree and the main registry; false (logged) when the tree or its parts fail.
    static bool Initialize();
    // Makes sure the tree and the four shared panels (waiting indicator, toast, message box,
    // notice) exist, then hides every registered panel.
    static void SettingUI();
    static void InitRoot();
    // Forgets the shared shortcuts and destroys the UI tree with its registry.
    static void Destroy();

    // Opens the slot's panel, cloning it from resc under the root (layer) when missing; an
    // existing panel is only shown, keeping its parent. It is moved on top of its siblings. Defined
    // in ui/MainUIMake.h, included where panels are opened from templates.
    template <typename T>
    static T* ActiveUI(eUIRootType rmType, UI type, UIResc resc, int depth, bool _active, bool _static);
    // Shows the registered T panel of the slot; null when absent.
    template <typename T>
    static T* ActiveUI(UI type);
    template <typename T>
    static T* InactiveUI(UI type);
    template <typename T>
    static T* GetUI(UI type);
    static bool IsActiveUI(UI type);
    static void RemoveUI(UI type);
    // Removes every panel that is not static, slot 0 first.
    static void CleanUIs();
    // Every active panel runs its back-key close.
    static void ShutsUIs();
    // Shows or hides all UI at once.
    static void Active(bool value);

    static engine::GameObject* GetRootParent(eUIRootType rmType, int depth);
    // Every active canvas in the tree is drawn by the UI camera in screen-space camera mode.
    static void SetCanvasCamera(engine::GameObject* go);
    static void UpdateTouchSens();
    static void ApplyCameraClear(engine::Camera::ClearFlags flags);
    static engine::Canvas* GetCanvas(eUIRootType type);
    static engine::Vector3 WorldToScreenPoint(engine::Vector3 pos);

    static CanvasDepthManager* cameraCanvas() { return cameraCanvas_.get(); }
    static CanvasDepthManager* overlayCanvas() { return overlayCanvas_.get(); }
    static engine::Camera* uiCamera() { return uiCamera_.get(); }
    static engine::GameObject* rootScene();
    static engine::GameObject* rootOverlay();

  private:
    // The main registry's panel in the slot; null without the registry or a panel.
    static UIBase* At(UI type);

    // Each thread runs a world of its own (two clients in one process do), with its own main UI.
    static inline thread_local std::unique_ptr<CanvasDepthManager> cameraCanvas_;
    static inline thread_local std::unique_ptr<CanvasDepthManager> overlayCanvas_;
    static inline thread_local engine::Handle<engine::Camera> uiCamera_;
};

template <typename T>
T* MainUI::ActiveUI(UI type) {
    T* panel = dynamic_cast<T*>(At(type));
    if (panel) panel->SetActive(true);
    return panel;
}

template <typename T>
T* MainUI::InactiveUI(UI type) {
    T* panel = dynamic_cast<T*>(At(type));
    if (panel) panel->SetActive(false);
    return panel;
}

template <typename T>
T* MainUI::GetUI(UI type) {
    return dynamic_cast<T*>(At(type));
}
