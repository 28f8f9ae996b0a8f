#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "foundation/IScene.h"
#include "foundation/TStateManager.h"
#include "screens/login/LoginSequence.h"

class LoginSceneProtocol;
class LoginSceneUI;

// The first scene of every run and the one every break returns to: it runs the login sequence
// (INIT, CONFIG, PLATFORM, SERVICE, MAINTANCE, PATCH_ANALISYS, LOADRESC, CONNECT) from a cold
// start to a logged-in lobby connection, one state per step of the start-up, each moving on
// through OnMove. Any failure ends in the error box, whose OK restarts the scene, or in the break
// scene. The states' waits run on the game clock.
class LoginScene : public engine::Component, public IScene {
  public:
    LoginScene();
    ~LoginScene() override;

    // Changes to the state subScene (a move to the current state is ignored); always true.
    bool OnMove(int subScene, int subTab) override;
    // The OK box "[state:{0}]\n{1}" with the current state's name; its OK reloads this scene.
    bool OnError(const std::string& msg);
    // The back key does nothing here.
    bool OnBack() override { return true; }
    // Enters the lobby once both data messages of the login have arrived.
    void OnLobby();

    void UpdateText(const std::string& text);
    void UpdateText(int id);
    void UpdateProgress(float f);
    void ProgressActive(bool b);
    void ChannelActive(bool b);

    LoginSequence currentState() const { return loginStateMgr.currentState; }
    LoginSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    LoginSceneUI* sceneUI() const;

    TStateManager<LoginSequence> loginStateMgr;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartScene();

    std::unique_ptr<LoginSceneProtocol> sceneProtocol_;
    engine::Handle<LoginSceneUI> sceneUI_;
};
