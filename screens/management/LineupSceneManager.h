#pragma once
#include "foundation/TSceneManager.h"
#include "screens/management/LineupSubScene.h"

class LineupScene;

// The lineup scene's sub-scenes with their back stack (room for 8).
class LineupSceneManager : public TSceneManager<LineupSubSceneType> {
  public:
    LineupSceneManager() : TSceneManager<LineupSubSceneType>(8) {}

    // Adds the main sub-scene; false (logged "[LineUp] scene object is not!") without a scene.
    bool Initialize(LineupScene* owner);
    void Destroy();
    // The current sub-scene's Back, else a return to the sub-scene below.
    bool OnBack();

    LineupScene* scene = nullptr;
};
