/*
 * Owns the lineup scene's protocol, sub-scene manager and UI, and runs them from Start to Destroy.
 * Back, move and redraw requests go through the manager, and are turned down or ignored while
 * there is none.
 */
#include "screens/management/LineupScene.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "screens/management/LineupMainScene.h"
#include "screens/management/LineupSceneManager.h"
#include "screens/management/LineupSceneProtocol.h"
#include "screens/management/LineupSceneUI.h"
#include "screens/management/ManagementComponentTypes.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"

LineupScene::LineupScene() = default;

LineupScene::~LineupScene() = default;

void LineupScene::Start() {
    AppScene::Push(this);
    Initialize();
}

void LineupScene::Initialize() {
    // Stored before its Initialize runs, because the receiver installed there finds the protocol
    // through sceneProtocol().
    sceneProtocol_ = std::make_unique<LineupSceneProtocol>();
    if (!sceneProtocol_->Initialize(this)) return;
    sceneMgr_ = std::make_unique<LineupSceneManager>();
    if (!sceneMgr_->Initialize(this)) return;
    ManagementComponentTypes::Register();
    sceneUI_ = MainUI::ActiveUI<LineupSceneUI>(eUIRootType::Camera, UI::LineUpScene,
                                               UIResc("LineUp", "LineupSceneUI"), 9000, true, false);
    // A missing UI is logged but does not stop the scene: the sub-scene is still entered, so its
    // code must expect sceneUI() to be null.
    if (!sceneUI_.get()) engine::Log::Error("[LineUPSceneUI] Load failed");
    sceneMgr_->Change(static_cast<LineupSubSceneType>(AppScene::Inst().subSceneType()), true);
}

// Each member is cleared after use, so an explicit call followed by the one from OnDestroy does no
// work twice.
void LineupScene::Destroy() {
    if (sceneMgr_) sceneMgr_->Destroy();
    sceneMgr_.reset();
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneUI_.get()) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

LineupSceneUI* LineupScene::sceneUI() const { return sceneUI_.get(); }

bool LineupScene::OnBack() { return sceneMgr_ && sceneMgr_->OnBack(); }

bool LineupScene::OnMove(int subScene, int) {
    if (!sceneMgr_) return false;
    sceneMgr_->Change(static_cast<LineupSubSceneType>(subScene), true);
    return true;
}

void LineupScene::Adjust() {
    if (!sceneMgr_) return;
    // The cast gives null for another sub-scene or none, and the redraw is then dropped.
    if (auto* main = dynamic_cast<LineupMainScene*>(sceneMgr_->currentObject())) main->Adjust();
}
