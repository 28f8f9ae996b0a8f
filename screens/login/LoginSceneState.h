#pragma once
#include <string>
#include <utility>

#include "engine/Object.h"
#include "foundation/IState.h"
#include "foundation/TStateManager.h"
#include "screens/login/LoginScene.h"
#include "screens/login/LoginSequence.h"

// The base of the login sequence's states: the owning machine and the scene, held by handle so a
// state's late callback finds the scene gone rather than calling into it.
class LoginSceneState : public IState {
  public:
    LoginSceneState(TStateManager<LoginSequence>& mgr, LoginScene& owner) : sequenceMgr(mgr), scene(&owner) {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

  protected:
    // Moves the sequence on, when the scene still exists.
    void Move(LoginSequence next) {
        if (LoginScene* s = scene.get()) s->OnMove(static_cast<int>(next), 0);
    }
    void Error(const std::string& msg) {
        if (LoginScene* s = scene.get()) s->OnError(msg);
    }
    // The callback, run only while the scene (and so this state) still exists.
    template <typename F>
    auto Guarded(F f) {
        return [owner = scene, f = std::move(f)](auto&&... args) {
            if (owner.get()) f(std::forward<decltype(args)>(args)...);
        };
    }

    TStateManager<LoginSequence>& sequenceMgr;
    engine::Handle<LoginScene> scene;
};
