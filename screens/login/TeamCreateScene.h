#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/IScene.h"

class TeamCreateSceneManager;
class TeamCreateSceneProtocol;
class TeamCreateSceneUI;

// Club creation, the scene a new account reaches from the login: the starting squad, the nation
// and language, then the platform choice, which creates the account; the two data messages that
// follow lead on to the roster scene. The pages move forward only; the back key is left to the app.
class TeamCreateScene : public engine::Component, public IScene {
  public:
    TeamCreateScene();
    ~TeamCreateScene() override;

    // Changes to the page subScene with force; subTab is not used. Always false.
    bool OnMove(int subScene, int subTab) override;
    bool OnBack() override { return false; }

    TeamCreateSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    TeamCreateSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    TeamCreateSceneUI* sceneUI() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Initialize();

    std::unique_ptr<TeamCreateSceneProtocol> sceneProtocol_;
    std::unique_ptr<TeamCreateSceneManager> sceneMgr_;
    engine::Handle<TeamCreateSceneUI> sceneUI_;
};
