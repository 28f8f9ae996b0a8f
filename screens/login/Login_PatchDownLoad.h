#pragma once
#include "engine/Object.h"
#include "screens/login/LoginSceneState.h"

class ABDownLoad;

// Shows the download size and, on OK, runs the downloader made by the analysis: its progress on the
// status panel, its end to LOADRESC, its first failure to the error box.
class Login_PatchDownLoad : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;

    engine::Handle<ABDownLoad> downLoader;
};
