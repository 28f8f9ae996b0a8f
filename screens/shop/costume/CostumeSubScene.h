#pragma once
#include "foundation/TSceneManager.h"

class CostumeManager;
class CostumeScene;
class CostumeSceneManager;
class CostumeSceneProtocol;
class CostumeSceneUI;

// The costume scene's sub-scenes.
enum class CostumeSubSceneType { Main = 0, Max = 1 };

// The base of the costume scene's sub-scenes: nothing happens on entering, running or leaving,
// and the back key is not handled.
class CostumeSubScene : public TSceneManager<CostumeSubSceneType>::IScene {
  public:
    using Type = CostumeSubSceneType;

    CostumeSubScene(CostumeScene* scene, Type type, bool isRoot, bool isBack)
        : scene(scene), sceneType(type), isRoot_(isRoot), isBack_(isBack) {}

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }

    bool isRootScene() const override { return isRoot_; }
    bool isBackScene() const override { return isBack_; }

    // Each null once the scene is gone.
    CostumeSceneUI* sceneUI() const;
    CostumeSceneProtocol* sceneProtocol() const;
    CostumeSceneManager* sceneMgr() const;
    static CostumeManager& costumeMgr();

    CostumeScene* scene;
    const Type sceneType;

  private:
    bool isRoot_;
    bool isBack_;
};
