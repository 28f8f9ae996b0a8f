#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"

class RosterManager;
class RosterSceneManager;
class RosterSceneProtocol;
class RosterSceneUI;

// The roster scene (SceneType RosterScene), the lobby's home screen for the team: while it is up
// its protocol receives the lobby messages and handles the level-up answer itself.
class RosterScene : public engine::Component, public IScene {
  public:
    RosterScene();
    ~RosterScene() override;

    // The protocol (receiving from now on), the sub-scene manager, the UI root, then the app's
    // current sub-scene entered; a failing step stops the set-up there. The 3D viewer hides while
    // an item box is shown ("RosterScene" refresh actions).
    void Initialized();
    void Destroy();

    bool OnBack() override;
    // False only without a manager.
    bool OnMove(int subScene, int subTab) override;
    // The main sub-scene's Adjust, when it is the current one.
    void Adjust();
    void OnActive3D(bool bActive);

    RosterSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    RosterSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    RosterSceneUI* sceneUI() const;
    RosterManager& rosterMgr() const;

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    std::unique_ptr<RosterSceneProtocol> sceneProtocol_;
    std::unique_ptr<RosterSceneManager> sceneMgr_;
    engine::Handle<RosterSceneUI> sceneUI_;
};
