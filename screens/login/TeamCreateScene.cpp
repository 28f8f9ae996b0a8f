/*
 * Builds club creation in a fixed order: the protocol that receives messages, the machine that
 * holds the pages, the root panel, then the first page. If the protocol or the machine fails to
 * initialize, no panel is made and no page opens.
 */
#include "screens/login/TeamCreateScene.h"

#include "engine/Transform.h"
#include "platform/LoginKit.h"
#include "screens/login/TeamCreateSceneManager.h"
#include "screens/login/TeamCreateSceneProtocol.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"
#include "ui/TeamCreateSceneUI.h"

// Defined here because the unique_ptr members need the complete protocol and manager types, which
// the header only declares.
TeamCreateScene::TeamCreateScene() = default;
TeamCreateScene::~TeamCreateScene() = default;

TeamCreateSceneUI* TeamCreateScene::sceneUI() const { return sceneUI_.get(); }

void TeamCreateScene::Start() {
    AppScene::Push(this);
    Initialize();
}

void TeamCreateScene::Initialize() {
    sceneProtocol_ = std::make_unique<TeamCreateSceneProtocol>();
    if (!sceneProtocol_->Initialize(this)) return;
    sceneMgr_ = std::make_unique<TeamCreateSceneManager>();
    if (!sceneMgr_->Initialize(this)) return;
    sceneUI_ =
        MainUI::ActiveUI<TeamCreateSceneUI>(eUIRootType::Camera, UI::TeamCreateScene,
                                            UIResc("TeamCreate", "TeamCreateSceneUI"), 9000, true, false);
    // The pages take their own panels from sceneUI() in Enter, so the root panel has to be stored
    // before this.
    OnMove(static_cast<int>(TeamCreateSubSceneType::Lineup), 0);
}

bool TeamCreateScene::OnMove(int subScene, int) {
    if (sceneMgr_) sceneMgr_->Change(static_cast<TeamCreateSubSceneType>(subScene), true);
    return false;
}

void TeamCreateScene::OnDestroy() {
    // Platform events that arrive later find no callback of this scene.
    service::LoginKit::ClearCallbacks();
    if (sceneProtocol_) sceneProtocol_->Destroy();
    if (sceneMgr_) sceneMgr_->Destroy();
    if (sceneUI_.get()) MainUI::CleanUIs();
    // From here sceneProtocol() returns null, so the receive callback turns to the global handlers
    // even while the scene object still exists.
    sceneProtocol_.reset();
    sceneMgr_.reset();
}
