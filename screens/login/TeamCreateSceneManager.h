#pragma once
#include "foundation/TSceneManager.h"
#include "screens/login/TeamCreateSubScene.h"

// The pages of club creation as a scene machine with a back stack.
class TeamCreateSceneManager : public TSceneManager<TeamCreateSubSceneType> {
  public:
    // Adds the three pages of the scene; false (logged "[TeamCreate] scene object is null!")
    // without a scene.
    bool Initialize(TeamCreateScene* scene);
    // True when the current page keeps the back key; otherwise back to the page left last. The
    // scene leaves the back key to the app, so no key reaches this.
    bool OnBack();
};
