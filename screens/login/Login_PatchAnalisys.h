#pragma once
#include "screens/login/LoginSceneState.h"

// Decides whether bundles are patched: without patch mode the built-in content is used and the
// sequence goes on to LOADRESC. Patching itself is not built: patch mode ends in the error box.
class Login_PatchAnalisys : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
};
