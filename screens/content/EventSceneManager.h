#pragma once
#include "foundation/TSceneManager.h"
#include "screens/content/EventSubScene.h"

class EventScene;

// The event scene's sub-scene machine (back stack of 8) with its one sub-scene, Main.
class EventSceneManager : public TSceneManager<EventSubSceneType> {
  public:
    EventSceneManager() : TSceneManager<EventSubSceneType>(8) {}

    // Adds Main; false (logged "[Event] scene object is not!") without a scene.
    bool Initialize(EventScene* owner);
    void Destroy();
    // The current sub-scene's Back, else a return to the sub-scene below.
    bool OnBack();
    EventSubScene* current() const { return dynamic_cast<EventSubScene*>(currentObject()); }
    EventSceneUI* sceneUI() const;

    EventScene* scene = nullptr;
};
