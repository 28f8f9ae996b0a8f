#pragma once
#include "screens/login/LoginSceneState.h"

// Breaks to the maintenance notice.
class Login_Maintance : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
