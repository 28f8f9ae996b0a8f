#pragma once
#include "screens/login/LoginSceneState.h"

// Shows the platform's terms and logs in: a guest login the first time, the automatic login
// after. A failed or cancelled login ends in the error box, whose OK starts the login again.
class Login_Platform : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
