#pragma once
#include "foundation/IAction.h"
#include "foundation/SceneType.h"

// A move to a scene: every open panel runs its back-key close, then the scene loads at once.
class MoveScene : public IAction {
  public:
    // The sub-tab is not kept.
    MoveScene(SceneType type, int sub, int) : sceneType(type), subScene(sub) {}
    void Action() override;

    SceneType sceneType;
    int subScene;
};
