/*
 * Brings the roster scene up, tears it down and forwards calls to the current sub-scene. Start
 * hands the scene to AppScene and then builds the protocol, the sub-scene manager and the UI root
 * in that order before entering the first sub-scene. Destroy also runs from OnDestroy, so it has
 * to cope with a set-up that stopped halfway. Calls that arrive without a manager do nothing or
 * return false.
 */
#include "screens/management/RosterScene.h"

#include "engine/Transform.h"
#include "foundation/Debug.h"
#include "model/RosterManager.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/management/RosterMainScene.h"
#include "screens/management/RosterSceneManager.h"
#include "screens/management/RosterSceneProtocol.h"
#include "screens/management/RosterSceneUI.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"
#include "ui/RefreshUI.h"

namespace {

constexpr const char* kRefreshKey = "RosterScene";

}  // namespace

RosterScene::RosterScene() = default;

RosterScene::~RosterScene() = default;

void RosterScene::Start() {
    AppScene::Push(this);
    Initialized();
}

void RosterScene::Initialized() {
    sceneProtocol_ = std::make_unique<RosterSceneProtocol>();
    if (!sceneProtocol_->Initialize(this)) return;
    sceneMgr_ = std::make_unique<RosterSceneManager>();
    if (!sceneMgr_->Initialize(this)) return;
    ManagementComponentTypes::Register();
    sceneUI_ = MainUI::ActiveUI<RosterSceneUI>(eUIRootType::Camera, UI::RosterScene,
                                               UIResc("Roster", "RosterSceneUI"), 9000, true, false);
    // Entering the sub-scene opens its panel, so the UI root is created before this step.
    sceneMgr_->Change(static_cast<RosterSubSceneType>(AppScene::Inst().subSceneType()), true);
    // The refresh actions capture a handle and test it on each run, so one that fires after the
    // scene is gone does nothing.
    engine::Handle<RosterScene> self(this);
    RefreshUI::Register(
        kRefreshKey, RefreshType::ItemBox_Show,
        [self] {
            if (self) self->OnActive3D(false);
        },
        false);
    RefreshUI::Register(
        kRefreshKey, RefreshType::ItemBox_Close,
        [self] {
            if (self) self->OnActive3D(true);
        },
        false);
}

void RosterScene::Destroy() {
    // Each part is tested before use because set-up may have stopped early, and because Destroy
    // can run twice: once called directly and once from OnDestroy.
    if (sceneMgr_) sceneMgr_->Destroy();
    sceneMgr_.reset();
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneUI_.get()) {
        // The cleared handle makes a second Destroy skip the UI clean-up.
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
    RefreshUI::Remove(kRefreshKey);
}

RosterSceneUI* RosterScene::sceneUI() const { return sceneUI_.get(); }

RosterManager& RosterScene::rosterMgr() const { return RosterManager::Inst(); }

bool RosterScene::OnBack() { return sceneMgr_ && sceneMgr_->OnBack(); }

bool RosterScene::OnMove(int subScene, int) {
    if (!sceneMgr_) return false;
    sceneMgr_->Change(static_cast<RosterSubSceneType>(subScene), true);
    return true;
}

void RosterScene::Adjust() {
    if (!sceneMgr_) return;
    // The cast gives null for another sub-scene or when there is none, and the call is then
    // dropped.
    if (auto* main = dynamic_cast<RosterMainScene*>(sceneMgr_->currentObject())) main->Adjust();
}

void RosterScene::OnActive3D(bool bActive) {
    if (!sceneMgr_) return;
    if (auto* main = dynamic_cast<RosterMainScene*>(sceneMgr_->currentObject())) main->OnActive3D(bActive);
}
