#include "screens/shop/store/ShopScene.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "screens/shop/store/ShopSceneManager.h"
#include "screens/shop/store/ShopSceneProtocol.h"
#include "screens/shop/store/ShopSceneUI.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainUIMake.h"

ShopScene::ShopScene() = default;
ShopScene::~ShopScene() = default;

void ShopScene::Register() {
    engine::SceneManager::RegisterScene(
        "ShopScene", [] { engine::GameObject::Create("ShopScene")->AddComponent<ShopScene>(); });
}

void ShopScene::Start() {
    AppScene::Push(this);
    Initialize();
}

bool ShopScene::Initialize() {
    sceneProtocol_ = std::make_unique<ShopSceneProtocol>();
    if (!sceneProtocol_->Initialize(this)) return false;
    sceneMgr_ = std::make_unique<ShopSceneManager>();
    if (!sceneMgr_->Initialize(this)) return false;
    sceneUI_ = MainUI::ActiveUI<ShopSceneUI>(eUIRootType::Camera, UI::ShopScene,
                                             UIResc("Shop", "ShopSceneUI"), 9000, true, false);
    if (!sceneUI_) return false;
    Net::GProtocol::OnSend_R_SHOP_LIST().Log();
    MainBottomUI::Active(true);
    return true;
}

void ShopScene::Destroy() {
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneMgr_) sceneMgr_->Destroy();
    sceneMgr_.reset();
    if (!sceneUI_) return;
    sceneUI_ = nullptr;
    MainUI::CleanUIs();
}

ShopSceneUI* ShopScene::sceneUI() const { return sceneUI_.get(); }

bool ShopScene::OnBack() { return sceneMgr_ && sceneMgr_->OnBack(); }

bool ShopScene::OnMove(int subScene, int) {
    if (sceneMgr_) sceneMgr_->Change(static_cast<ShopSubSceneType>(subScene), true);
    return false;
}

void ShopScene::Adjust() {
    if (!sceneMgr_) return;
    if (auto* current = dynamic_cast<ShopSubScene*>(sceneMgr_->currentObject())) current->Adjust();
}
