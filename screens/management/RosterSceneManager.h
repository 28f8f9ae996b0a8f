#pragma once
#include "foundation/TSceneManager.h"
#include "screens/management/RosterSubScene.h"

class RosterScene;

// The roster scene's sub-scenes with their back stack (room for 8).
class RosterSceneManager : public TSceneManager<RosterSubSceneType> {
  public:
    RosterSceneManager() : TSceneManager<RosterSubSceneType>(8) {}

    // Adds the main sub-scene; false (logged "[Roster] scene object is not!") without a scene.
    bool Initialize(RosterScene* owner);
    void Destroy();
    // The current sub-scene's Back, else a return to the sub-scene below.
    bool OnBack();

    RosterScene* scene = nullptr;
};
