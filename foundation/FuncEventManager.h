#pragma once
#include <functional>

#include "engine/Routine.h"
#include "foundation/Singleton.h"

// A queue of reward and level-up presentations played one after another.
class FuncEventManager : public Singleton<FuncEventManager> {
  public:
    // Runs a routine across frames; the app root sets it so that deferred events run there.
    std::function<void(engine::Routine)> onStartCoroutine;

    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();
    void OnStartCoroutine(engine::Routine etr);

  private:
    friend class Singleton<FuncEventManager>;
    FuncEventManager() = default;
};
