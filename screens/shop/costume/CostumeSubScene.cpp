/*
 * Forwards to the owning costume scene on each call and keeps no pointers of its own; the costume
 * manager is a singleton, reachable without a scene.
 */
#include "screens/shop/costume/CostumeSubScene.h"

#include "model/CostumeManager.h"
#include "screens/shop/costume/CostumeScene.h"

CostumeSceneUI* CostumeSubScene::sceneUI() const { return scene ? scene->sceneUI() : nullptr; }

CostumeSceneProtocol* CostumeSubScene::sceneProtocol() const {
    return scene ? scene->sceneProtocol() : nullptr;
}

CostumeSceneManager* CostumeSubScene::sceneMgr() const { return scene ? scene->sceneMgr() : nullptr; }

CostumeManager& CostumeSubScene::costumeMgr() { return CostumeManager::Inst(); }
