#pragma once
#include "screens/login/LoginSceneState.h"

// Starts the platform kits, the settings and the network client half a second after entry, then
// moves to CONFIG.
class Login_Init : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
