#pragma once
#include "foundation/TSceneManager.h"

// What every sub-scene of a scene holds: the owning scene, its own type and whether it is a root or
// a back scene. Running and leaving do nothing, and the back key is not handled.
template <typename Scene, typename SubSceneType>
class TSubScene : public TSceneManager<SubSceneType>::IScene {
  public:
    using Type = SubSceneType;

    TSubScene(Scene* scene, Type type, bool isRoot, bool isBack)
        : scene(scene), sceneType(type), isRoot_(isRoot), isBack_(isBack) {}

    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }

    bool isRootScene() const override { return isRoot_; }
    bool isBackScene() const override { return isBack_; }

    Scene* scene;
    const Type sceneType;

  private:
    bool isRoot_;
    bool isBack_;
};
