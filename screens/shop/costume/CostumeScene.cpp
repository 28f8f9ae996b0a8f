/*
 * Owns the costume screen's parts and sets their order. Start pushes the scene on AppScene and
 * builds protocol, sub-scene manager and UI root, and Destroy takes them down, manager first.
 * Calls from outside are handed to the current sub-scene through the manager, and do nothing
 * without one.
 */
#include "screens/shop/costume/CostumeScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "screens/shop/costume/CostumeMainScene.h"
#include "screens/shop/costume/CostumeSceneManager.h"
#include "screens/shop/costume/CostumeSceneProtocol.h"
#include "screens/shop/costume/CostumeSceneUI.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"

// Defined here, not in the header, because the unique_ptr members need the complete types to
// destroy what they own.
CostumeScene::CostumeScene() = default;
CostumeScene::~CostumeScene() = default;

void CostumeScene::Register() {
    engine::SceneManager::RegisterScene(
        "CostumeScene", [] { engine::GameObject::Create("CostumeScene")->AddComponent<CostumeScene>(); });
}

void CostumeScene::Start() {
    AppScene::Push(this);
    Initialized();
}

bool CostumeScene::Initialized() {
    sceneProtocol_ = std::make_unique<CostumeSceneProtocol>();
    if (!sceneProtocol_->Initialize(this)) return false;
    sceneMgr_ = std::make_unique<CostumeSceneManager>();
    if (!sceneMgr_->Initialize(this)) return false;
    sceneUI_ = MainUI::ActiveUI<CostumeSceneUI>(eUIRootType::Camera, UI::CostumeScene,
                                                UIResc("Costume", "CostumeSceneUI"), 9000, true, false);
    if (!sceneUI_) return false;
    // Comes last because entering the main screen asks the UI root for its panel and shows nothing
    // without it.
    sceneMgr_->Change(static_cast<CostumeSubSceneType>(AppScene::Inst().subSceneType()), true);
    return true;
}

// Can be called twice, or after a set-up that stopped halfway: each part is tested first, and
// clearing sceneUI_ keeps CleanUIs from running again.
void CostumeScene::Destroy() {
    if (sceneMgr_) sceneMgr_->Destroy();
    sceneMgr_.reset();
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (!sceneUI_) return;
    sceneUI_ = nullptr;
    MainUI::CleanUIs();
}

CostumeSceneUI* CostumeScene::sceneUI() const { return sceneUI_.get(); }

bool CostumeScene::OnBack() { return sceneMgr_ && sceneMgr_->OnBack(); }

bool CostumeScene::OnMove(int subScene, int) {
    if (!sceneMgr_) return false;
    sceneMgr_->Change(static_cast<CostumeSubSceneType>(subScene), true);
    return true;
}

void CostumeScene::Adjust() {
    if (!sceneMgr_) return;
    // The cast gives null when there is no current sub-scene or it is of another kind, and the
    // call then has no effect.
    if (auto* main = dynamic_cast<CostumeMainScene*>(sceneMgr_->currentObject())) main->Adjust();
}

void CostumeScene::AdjustUI() {
    if (!sceneMgr_) return;
    if (auto* main = dynamic_cast<CostumeMainScene*>(sceneMgr_->currentObject())) main->AdjustUI();
}
