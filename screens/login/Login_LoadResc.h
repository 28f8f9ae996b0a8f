#pragma once
#include "screens/login/LoginSceneState.h"

// Rebuilds the app's managers and tables from the content half a second after entry, then moves
// to CONNECT.
class Login_LoadResc : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
