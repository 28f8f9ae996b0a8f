#pragma once
#include "match/core/GameStateType.h"
#include "match/core/PlayModuleType.h"

class GameManager;

// A play module: how a match is played (alone, over the network, practice, tutorial). The state
// machine enters, updates and exits it for every state.
class Module {
  public:
    virtual ~Module() = default;

    // Stores the match manager shared by every module; true.
    virtual bool Initialize(GameManager* gm) {
        gameMgr = gm;
        return true;
    }
    virtual void Destroy() {}
    virtual PlayModuleType GetModuleType() const { return PlayModuleType::Max; }
    virtual float CalcTimeScale(GameStateType) const { return 1.0f; }
    virtual void OnEnter(GameStateType) {}
    virtual void OnUpdate(GameStateType) {}
    virtual void OnExit(GameStateType) {}

    // The running match's manager on this thread, shared by all its modules.
    static inline thread_local GameManager* gameMgr = nullptr;
};
