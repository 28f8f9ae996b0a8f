#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"

class LineupSceneManager;
class LineupSceneProtocol;
class LineupSceneUI;

// The lineup scene (SceneType LineUpScene): while it is up its protocol receives the lobby
// messages, and its one sub-scene edits the main lineup through the server.
class LineupScene : public engine::Component, public IScene {
  public:
    LineupScene();
    ~LineupScene() override;

    // The protocol (receiving from now on) and the sub-scene manager, then the app's current
    // sub-scene entered; a failing step stops the set-up there.
    void Initialize();
    void Destroy();

    bool OnBack() override;
    // False only without a manager.
    bool OnMove(int subScene, int subTab) override;
    // The main sub-scene's Adjust, when it is the current one.
    void Adjust();

    LineupSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    LineupSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    // Null when its template could not be had.
    LineupSceneUI* sceneUI() const;

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    std::unique_ptr<LineupSceneProtocol> sceneProtocol_;
    std::unique_ptr<LineupSceneManager> sceneMgr_;
    engine::Handle<LineupSceneUI> sceneUI_;
};
