#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"

class ShopSceneManager;
class ShopSceneProtocol;
class ShopSceneUI;

// The shop (SceneType ShopScene): while it is up its protocol receives the lobby messages; it asks
// the server for the goods list as it opens, and the list answer enters its one sub-scene, the
// main shop screen, whose taps lead through a buy box, the money check and a confirmation to the
// purchase; a bought box is then opened.
class ShopScene : public engine::Component, public IScene {
  public:
    ShopScene();
    ~ShopScene() override;

    // Registers the engine scene "ShopScene": one object carrying the scene.
    static void Register();

    // The protocol, the sub-scene manager and the UI root, then the list request; a failing step
    // stops the set-up there.
    bool Initialize();
    void Destroy();
    bool OnBack() override;
    bool OnMove(int subScene, int subTab) override;
    // The current sub-scene's Adjust.
    void Adjust();

    ShopSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    ShopSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    ShopSceneUI* sceneUI() const;

  protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

  private:
    std::unique_ptr<ShopSceneProtocol> sceneProtocol_;
    std::unique_ptr<ShopSceneManager> sceneMgr_;
    engine::Handle<ShopSceneUI> sceneUI_;
};
