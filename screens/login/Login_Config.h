#pragma once
#include "screens/login/LoginSceneState.h"

// Reads the common configuration and keeps it for the run; then PLATFORM.
class Login_Config : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
