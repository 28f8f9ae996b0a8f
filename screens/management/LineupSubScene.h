#pragma once
#include "foundation/TSceneManager.h"

class LineupScene;

// The lineup scene's sub-scenes.
enum class LineupSubSceneType { Main = 0, Max = 1 };

// The base of the lineup scene's sub-scenes: entering logs "[LineUp] Enter SubScene - {0}";
// the rest does nothing, and the back key is not handled.
class LineupSubScene : public TSceneManager<LineupSubSceneType>::IScene {
  public:
    using Type = LineupSubSceneType;

    LineupSubScene(LineupScene* scene, Type type, bool isRoot, bool isBack)
        : scene(scene), sceneType(type), isRoot_(isRoot), isBack_(isBack) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }
    virtual void Adjust() {}

    bool isRootScene() const override { return isRoot_; }
    bool isBackScene() const override { return isBack_; }

    LineupScene* scene;
    const Type sceneType;

  private:
    bool isRoot_;
    bool isBack_;
};
