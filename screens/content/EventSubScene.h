#pragma once
#include "foundation/TSceneManager.h"

class EventScene;
class EventSceneManager;
class EventSceneProtocol;
class EventSceneUI;

// The event scene's sub-scenes: only Main.
enum class EventSubSceneType { Main = 0, Max = 1 };

// The base of the event scene's sub-scenes: entering logs "[Event] Enter SubScene - {0}"; the rest
// does nothing and the back key is not handled.
class EventSubScene : public TSceneManager<EventSubSceneType>::IScene {
  public:
    using Type = EventSubSceneType;

    EventSubScene(EventScene* scene, Type type, bool root, bool back)
        : scene(scene), sceneType(type), root_(root), back_(back) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    virtual bool Back() { return false; }

    bool isRootScene() const override { return root_; }
    bool isBackScene() const override { return back_; }

    // The owning scene's parts; null when the scene is gone.
    EventSceneUI* sceneUI() const;
    EventSceneProtocol* sceneProtocol() const;
    EventSceneManager* sceneMgr() const;

    EventScene* scene;
    const Type sceneType;

  private:
    bool root_, back_;
};
