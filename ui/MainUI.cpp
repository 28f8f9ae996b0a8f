/*
 * Builds the persistent UI tree and passes panel requests on to the main registry. Initialize
 * clones the tree, binds the two canvas holders to their roots and, once both managers are
 * present, publishes the registry. The slot calls look that registry up anew each time and do
 * nothing, or return null, while there is none. Roots, canvases and the camera come from the
 * thread-local members instead, which InitRoot and Initialize fill.
 */
#include "ui/MainUI.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/DepthManager.h"
#include "ui/MainUIMake.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/MessageUI.h"
#include "ui/RefreshUI.h"
#include "ui/UIComponentTypes.h"
#include "ui/WaitingUI.h"

namespace {

// Sizes the registry and bounds the loop in CleanUIs, so a new panel type has to be added to the
// enum before Max.
constexpr int kMainSlots = static_cast<int>(UI::Max);

// The holder is created once, but the root is looked up by name on each call, so after a rebuild
// the same holder is bound to the new root.
void InitHolder(std::unique_ptr<CanvasDepthManager>& holder, const char* rootName) {
    if (!holder) holder = std::make_unique<CanvasDepthManager>();
    holder->Initialize(engine::GameObject::Find(rootName));
}

}  // namespace

// SetMainMgr runs after the last failure check, so a false return leaves the registry pointer as
// it was.
bool MainUI::Initialize() {
    UIComponentTypes::Register();
    RefreshUI::Initialize();
    engine::GameObject* clone = UIManager::MakeOBJ(UIResc("Common", "MainUI"));
    if (!clone) {
        engine::Log::Error("[UI] MainUI load failed!");
        return false;
    }
    // Finds the roots by name, so the clone has to exist by now.
    InitRoot();
    uiCamera_ = clone->GetComponentInChildren<engine::Camera>(true);
    // A manager that comes with the template is used as it is; one is added to the clone only when
    // the search finds none.
    UIManager* main = clone->GetComponentInChildren<UIManager>(true);
    if (!main) main = clone->AddComponent<UIManager>();
    if (!main) {
        engine::Log::Error("[UI] MainUI's UIManager load failed!");
        return false;
    }
    if (!clone->GetComponentInChildren<DepthManager>(true) && !clone->AddComponent<DepthManager>()) {
        engine::Log::Error("[UI] MainUI's DepthManager load failed!");
        return false;
    }
    UIManager::SetMainMgr(main);
    main->NewBases(kMainSlots);
    main->Init();
    // Keeps the tree, and the registry in it, across scene loads.
    engine::GameObject::DontDestroyOnLoad(clone);
    return true;
}

// Can be called again: the tree is built only when the registry is missing or no longer valid, and
// each shared panel is opened only while its shortcut is null.
void MainUI::SettingUI() {
    UIManager* main = UIManager::uiMainMgr();
    if (!main || !main->isValid()) Initialize();
    UpdateTouchSens();
    // Depth 5000 puts the waiting indicator's overlay layer above the other three, which use 1000.
    // All four are opened hidden and static, so CleanUIs passes over them.
    if (!WaitingUI::main())
        WaitingUI::SetMain(ActiveUI<WaitingUI>(eUIRootType::Overlay, UI::Waiting,
                                               UIResc("Common", "WaitingUI"), 5000, false, true));
    if (!MessageUI::main())
        MessageUI::SetMain(ActiveUI<MessageUI>(eUIRootType::Overlay, UI::Message,
                                               UIResc("Common", "MessageUI"), 1000, false, true));
    if (!MessageBoxUI::main())
        MessageBoxUI::SetMain(ActiveUI<MessageBoxUI>(eUIRootType::Overlay, UI::MessageBox,
                                                     UIResc("Common", "MessageBoxUI"), 1000, false, true));
    if (!MessageNotiUI::main())
        MessageNotiUI::SetMain(ActiveUI<MessageNotiUI>(eUIRootType::Overlay, UI::MessageNotiUI,
                                                       UIResc("Common", "MessageNotiUI"), 1000, false, true));
    // Fetched again because Initialize may have set the registry after main was read above.
    if (UIManager* registry = UIManager::uiMainMgr()) registry->SetActiveAll(false, nullptr);
}

void MainUI::InitRoot() {
    InitHolder(cameraCanvas_, "Root_Camera");
    InitHolder(overlayCanvas_, "Root_Overlay");
}

// Destroys from the topmost transform, so the whole tree goes even when the manager sits on a
// child of it.
void MainUI::Destroy() {
    UIManager* main = UIManager::uiMainMgr();
    if (!main) return;
    MessageUI::SetMain(nullptr);
    WaitingUI::SetMain(nullptr);
    engine::GameObject::Destroy(main->transform()->root()->gameObject());
    UIManager::SetMainMgr(nullptr);
}

// The enum value is the slot index itself. The typed lookups cast this result dynamically, so a
// panel of another type reads as absent.
UIBase* MainUI::At(UI type) {
    UIManager* main = UIManager::uiMainMgr();
    return main ? main->At(static_cast<int>(type)) : nullptr;
}

bool MainUI::IsActiveUI(UI type) {
    UIBase* panel = GetUI<UIBase>(type);
    return panel && panel->isActive();
}

void MainUI::RemoveUI(UI type) {
    if (UIManager* main = UIManager::uiMainMgr()) main->Remove(static_cast<int>(type));
}

// For example, the waiting indicator, opened as static, stays, while the menu box, opened with
// _static false, is removed.
void MainUI::CleanUIs() {
    UIManager* main = UIManager::uiMainMgr();
    if (!main) return;
    for (int i = 0; i < kMainSlots; ++i) {
        if (UIBase* panel = main->At(i); panel && !panel->isStatic()) main->Remove(i);
    }
}

void MainUI::ShutsUIs() {
    if (UIManager* main = UIManager::uiMainMgr()) main->ShutsAll();
}

// Switches the two root objects and not the panels, so each panel keeps its own active flag for
// when the roots come back.
void MainUI::Active(bool value) {
    if (engine::GameObject* root = rootScene()) root->SetActive(value);
    if (engine::GameObject* root = rootOverlay()) root->SetActive(value);
}

// The depth picks a layer under the overlay root only; the camera root ignores it and returns the
// same parent for any depth.
engine::GameObject* MainUI::GetRootParent(eUIRootType rmType, int depth) {
    switch (rmType) {
        case eUIRootType::Overlay:
            return overlayCanvas_ ? overlayCanvas_->Layer(depth) : nullptr;
        case eUIRootType::Camera:
            return rootScene();
        default:
            return nullptr;
    }
}

void MainUI::SetCanvasCamera(engine::GameObject* go) {
    if (!go) return;
    for (engine::Canvas* canvas : go->GetComponentsInChildren<engine::Canvas>()) {
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera_.get());
    }
}

void MainUI::UpdateTouchSens() {
    if (cameraCanvas_) cameraCanvas_->UpdateTouchSens();
    if (overlayCanvas_) overlayCanvas_->UpdateTouchSens();
}

// Acts on the camera the registry holds, not on uiCamera_, which SetCanvasCamera and
// WorldToScreenPoint use.
void MainUI::ApplyCameraClear(engine::Camera::ClearFlags flags) {
    UIManager* main = UIManager::uiMainMgr();
    engine::Camera* camera = main ? main->uiCamera.get() : nullptr;
    if (camera) camera->clearFlags = flags;
}

engine::Canvas* MainUI::GetCanvas(eUIRootType type) {
    switch (type) {
        case eUIRootType::Overlay:
            return overlayCanvas_ ? overlayCanvas_->GetCanvas() : nullptr;
        case eUIRootType::Camera:
            return cameraCanvas_ ? cameraCanvas_->GetCanvas() : nullptr;
        default:
            return nullptr;
    }
}

// Without a camera the world position comes back unchanged, so the result is a screen position
// only once Initialize has found one.
engine::Vector3 MainUI::WorldToScreenPoint(engine::Vector3 pos) {
    engine::Camera* camera = uiCamera_.get();
    return camera ? camera->WorldToScreenPoint(pos) : pos;
}

engine::GameObject* MainUI::rootScene() { return cameraCanvas_ ? cameraCanvas_->goRoot() : nullptr; }

engine::GameObject* MainUI::rootOverlay() { return overlayCanvas_ ? overlayCanvas_->goRoot() : nullptr; }
