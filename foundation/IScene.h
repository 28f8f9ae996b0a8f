#pragma once

// A top-level scene object of the game; it registers itself with AppScene::Push when it starts.
class IScene {
  public:
    virtual ~IScene() = default;
    // True when the scene handled the back key itself.
    virtual bool OnBack() = 0;
    virtual bool OnMove(int subScene, int subTab) = 0;
};
