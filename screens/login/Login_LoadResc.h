#pragma once
#include <vector>

#include "screens/login/LoginSceneState.h"

// In patch mode loads every bundle of the local manifest side by side and registers each with the
// asset loader under its name (a missing or unreadable one goes to the error box while the others
// go on); then, and at once outside patch mode, rebuilds the app's managers and tables half a
// second later and moves to CONNECT.
class Login_LoadResc : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;
    void Execute() override;

    float fTotal = 0.0f;
    std::vector<float> fCurrent;
    int loadCount = 0;

  private:
    void LoadBundles();
    void OnLoaded();
    void FinalStep();
    bool patching_ = false;
};
