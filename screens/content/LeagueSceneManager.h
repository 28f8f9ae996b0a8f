#pragma once
#include "foundation/TSceneManager.h"
#include "screens/content/LeagueSubScene.h"

class LeagueScene;

// The league scene's four sub-scenes with their back stack (room for 8). Every change is forced.
class LeagueSceneManager : public TSceneManager<LeagueSubSceneType> {
  public:
    LeagueSceneManager() : TSceneManager<LeagueSubSceneType>(8) {}

    // Adds Init, Start, End and Main; false (logged "[League] scene object is not!") without a scene.
    bool Initialize(LeagueScene* owner);
    void Destroy();
    // The current sub-scene's Refresh.
    void Refresh();
    // The current sub-scene's Back, else a return to the sub-scene below.
    bool OnBack();
    LeagueSubScene* current() const { return dynamic_cast<LeagueSubScene*>(currentObject()); }

    LeagueScene* scene = nullptr;
};
