/*
 * Builds the event scene when the engine starts it and takes it down again when the component is
 * destroyed. Initialize works in steps that lean on each other: protocol, sub-scene machine, UI
 * root, then the move to Main. Back and move requests go to the machine and do nothing while it
 * does not exist.
 */
#include "screens/content/EventScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "screens/content/EventComponentTypes.h"
#include "screens/content/EventSceneManager.h"
#include "screens/content/EventSceneProtocol.h"
#include "screens/content/EventSceneUI.h"
#include "screens/login/LoginSceneProtocol.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MatchSetup.h"

namespace {

constexpr int kEventMenu = 4;

}  // namespace

EventScene::EventScene() = default;

// Defined here because the unique_ptr member needs EventSceneManager as a complete type to delete
// it, and the header only declares it.
EventScene::~EventScene() = default;

void EventScene::Register() {
    engine::SceneManager::RegisterScene(
        "EventScene", [] { engine::GameObject::Create("EventScene")->AddComponent<EventScene>(); });
}

void EventScene::Start() {
    AppScene::Push(this);
    Initialize();
}

void EventScene::Initialize() {
    sceneProtocol_ = EventSceneProtocol::Create(LoginSceneProtocol::CurrentLogin());
    if (!sceneProtocol_->Initialize(this)) return;
    sceneMgr_ = std::make_unique<EventSceneManager>();
    if (!sceneMgr_->Initialize(this)) return;
    EventComponentTypes::Register();
    sceneUI_ = MainUI::ActiveUI<EventSceneUI>(eUIRootType::Camera, UI::EventScene,
                                              UIResc("Event", "EventSceneUI"), 9000, true, false);
    // Comes after sceneUI_ is set, since the machine hands that handle out to its users.
    OnMove(static_cast<int>(EventSubSceneType::Main), 0);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    MainBottomUI::SetSelectMenu(kEventMenu);
}

// Each part is checked before use and cleared afterwards, so a second call finds nothing left to
// do.
void EventScene::Destroy() {
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneMgr_) sceneMgr_->Destroy();
    sceneMgr_.reset();
    if (sceneUI_.get()) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

EventSceneUI* EventScene::sceneUI() const { return sceneUI_.get(); }

bool EventScene::OnBack() { return sceneMgr_ && sceneMgr_->OnBack(); }

bool EventScene::OnMove(int subScene, int) {
    if (sceneMgr_) sceneMgr_->Change(static_cast<EventSubSceneType>(subScene), true);
    return false;
}

void EventScene::OnGameStart(std::shared_ptr<const MatchSetup> setup) {
    MainBottomUI::Active(false);
    MainTopUI::Active(false);
    MatchSetup::LoadMatch(std::move(setup), true);
}
