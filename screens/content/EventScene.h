#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"

class EventSceneManager;
class EventSceneProtocol;
class EventSceneUI;
struct MatchSetup;

// The event scene (SceneType EventScene): while it is up its protocol receives the lobby
// messages; its one sub-scene, Main, shows the announced events and drives their boxes.
class EventScene : public engine::Component, public IScene {
  public:
    EventScene();
    ~EventScene() override;

    // Makes the scene loadable by its name.
    static void Register();

    // The protocol (receiving from now on), the sub-scene machine, the UI root, then Main and the
    // lobby bars. A failing step stops the set-up there.
    void Initialize();
    void Destroy();

    bool OnBack() override;
    // Forces the sub-scene (entering it again); returns false.
    bool OnMove(int subScene, int subTab) override;
    // Hides the lobby bars and loads the match scene with setup.
    void OnGameStart(std::shared_ptr<const MatchSetup> setup);

    EventSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    EventSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    EventSceneUI* sceneUI() const;

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    std::shared_ptr<EventSceneProtocol> sceneProtocol_;
    std::unique_ptr<EventSceneManager> sceneMgr_;
    engine::Handle<EventSceneUI> sceneUI_;
};
