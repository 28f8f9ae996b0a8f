#pragma once
#include "foundation/TSubScene.h"

class RosterScene;

// The roster scene's sub-scenes.
enum class RosterSubSceneType { Main = 0, Max = 1 };

// The base of the roster scene's sub-scenes: entering logs "[Roster] Enter SubScene - {0}".
class RosterSubScene : public TSubScene<RosterScene, RosterSubSceneType> {
  public:
    using TSubScene::TSubScene;

    void Enter() override;
};
