#pragma once
#include <memory>

#include "screens/login/LoginSceneState.h"
#include "ui/MessageBoxUI.h"

struct CommonData;

// Applies the configuration's service state: a recommended update is offered, a forced one breaks,
// maintenance lets only white-listed users on. A service value the game does not know ends in the
// error box.
class Login_Service : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;

  private:
    void OnRecommendUpdate(MsgID id);
    std::shared_ptr<const CommonData> cfg;
};
