#pragma once
#include "screens/login/LoginSceneState.h"

// Reads the lobby server's record, connects inside TLS and sends the account login; a failed
// connect breaks to the network failure panel.
class Login_Connect : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
