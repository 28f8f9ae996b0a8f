#pragma once
#include "foundation/TSceneManager.h"

class RosterScene;

// The roster scene's sub-scenes.
enum class RosterSubSceneType { Main = 0, Max = 1 };

// The base of the roster scene's sub-scenes: entering logs "[Roster] Enter SubScene - {0}"; the
// rest does nothing, and the back key is not handled.
class RosterSubScene : public TSceneManager<RosterSubSceneType>::IScene {
  public:
    using Type = RosterSubSceneType;

    RosterSubScene(RosterScene* scene, Type type, bool isRoot, bool isBack)
        : scene(scene), sceneType(type), isRoot_(isRoot), isBack_(isBack) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }

    bool isRootScene() const override { return isRoot_; }
    bool isBackScene() const override { return isBack_; }

    RosterScene* scene;
    const Type sceneType;

  private:
    bool isRoot_;
    bool isBack_;
};
