#pragma once
#include <map>
#include <memory>

#include "foundation/IAction.h"

// Numbered shortcuts: actions registered under a key and run by it.
class AppMove {
  public:
    static void Initialize() {}
    // Registers the action; a key already present is refused (false).
    static bool Add(int key, std::shared_ptr<IAction> action);
    // Runs the key's action (a null one is skipped); an unknown key logs
    // "[MOVE] action({0}) isn't exites!".
    static void Action(int key);
    static void Clear();

  private:
    static std::map<int, std::shared_ptr<IAction>>& dicMove();
};
