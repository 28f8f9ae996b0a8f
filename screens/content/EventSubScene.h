#pragma once
#include "foundation/TSubScene.h"

class EventScene;
class EventSceneManager;
class EventSceneProtocol;
class EventSceneUI;

// The event scene's sub-scenes: only Main.
enum class EventSubSceneType { Main = 0, Max = 1 };

// The base of the event scene's sub-scenes: entering logs "[Event] Enter SubScene - {0}"; the rest
// does nothing and the back key is not handled.
class EventSubScene : public TSubScene<EventScene, EventSubSceneType> {
  public:
    using TSubScene::TSubScene;

    void Enter() override;

    // The owning scene's parts; null when the scene is gone.
    EventSceneUI* sceneUI() const;
    EventSceneProtocol* sceneProtocol() const;
    EventSceneManager* sceneMgr() const;
};
