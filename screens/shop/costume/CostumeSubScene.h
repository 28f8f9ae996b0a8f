#pragma once
#include "foundation/TSubScene.h"

class CostumeManager;
class CostumeScene;
class CostumeSceneManager;
class CostumeSceneProtocol;
class CostumeSceneUI;

// The costume scene's sub-scenes.
enum class CostumeSubSceneType { Main = 0, Max = 1 };

// The base of the costume scene's sub-scenes: nothing happens on entering, running or leaving,
// and the back key is not handled.
class CostumeSubScene : public TSubScene<CostumeScene, CostumeSubSceneType> {
  public:
    using TSubScene::TSubScene;

    void Enter() override {}

    // Each null once the scene is gone.
    CostumeSceneUI* sceneUI() const;
    CostumeSceneProtocol* sceneProtocol() const;
    CostumeSceneManager* sceneMgr() const;
    static CostumeManager& costumeMgr();
};
