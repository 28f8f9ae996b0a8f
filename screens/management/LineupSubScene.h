#pragma once
#include "foundation/TSubScene.h"

class LineupScene;

// The lineup scene's sub-scenes.
enum class LineupSubSceneType { Main = 0, Max = 1 };

// The base of the lineup scene's sub-scenes: entering logs "[LineUp] Enter SubScene - {0}".
class LineupSubScene : public TSubScene<LineupScene, LineupSubSceneType> {
  public:
    using TSubScene::TSubScene;

    void Enter() override;
    virtual void Adjust() {}
};
