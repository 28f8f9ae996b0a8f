#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"

class CostumeSceneManager;
class CostumeSceneProtocol;
class CostumeSceneUI;

// The costume screen (SceneType CostumeScene): one player's costumes, rented with money and put on
// from its one sub-scene, the main screen; while it is up its protocol receives the lobby
// messages.
class CostumeScene : public engine::Component, public IScene {
  public:
    CostumeScene();
    ~CostumeScene() override;

    // Registers the engine scene "CostumeScene": one object carrying the scene.
    static void Register();

    // The protocol, the sub-scene manager, the UI root, then the sub-scene the load asked for; a
    // failing step stops the set-up there.
    bool Initialized();
    void Destroy();
    bool OnBack() override;
    bool OnMove(int subScene, int subTab) override;
    // The main screen back on the worn costume, preview included.
    void Adjust();
    // The main screen's labels, buttons and dots for the costume shown; the preview stays.
    void AdjustUI();

    CostumeSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    CostumeSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    CostumeSceneUI* sceneUI() const;

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    std::unique_ptr<CostumeSceneProtocol> sceneProtocol_;
    std::unique_ptr<CostumeSceneManager> sceneMgr_;
    engine::Handle<CostumeSceneUI> sceneUI_;
};
