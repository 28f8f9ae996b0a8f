#pragma once
#include "engine/Component.h"
#include "foundation/IScene.h"

class BreakSceneUI;

// The scene the game breaks to when it cannot go on: it disconnects both servers, clears the
// screen and shows the overlay of the break reason (AppBreak::bt). Every way out loads the login
// scene. The back key does nothing.
class BreakScene : public engine::Component, public IScene {
  public:
    bool OnBack() override { return true; }
    bool OnMove(int, int) override { return false; }
    BreakSceneUI* sceneUI() const { return sceneUI_.get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Handle<BreakSceneUI> sceneUI_;
};
