#pragma once
#include "foundation/TSceneManager.h"

class ShopScene;

// The shop scene's sub-scenes.
enum class ShopSubSceneType { Main = 0, Max = 1 };

// The base of the shop's sub-scenes: entering logs "[ShopScene] Enter SubScene - {0}"; the rest
// does nothing, and the back key is not handled.
class ShopSubScene : public TSceneManager<ShopSubSceneType>::IScene {
  public:
    using Type = ShopSubSceneType;

    ShopSubScene(ShopScene* scene, Type type, bool isRoot, bool isBack)
        : scene(scene), sceneType(type), isRoot_(isRoot), isBack_(isBack) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }
    virtual void Adjust() {}

    bool isRootScene() const override { return isRoot_; }
    bool isBackScene() const override { return isBack_; }

    ShopScene* scene;
    const Type sceneType;

  private:
    bool isRoot_;
    bool isBack_;
};
