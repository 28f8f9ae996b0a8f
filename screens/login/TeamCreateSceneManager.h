#pragma once
#include "foundation/TSceneManager.h"
#include "screens/login/TeamCreateSubScene.h"

// The pages of club creation as a scene machine with a back stack.
class TeamCreateSceneManager : public TSceneManager<TeamCreateSubSceneType> {
  public:
    // Adds the three pages of the scene; false (logged "[TeamCreate] scene object is null!")
    // without a scene.
    bool Initialize(TeamCreateScene* scene);
};
