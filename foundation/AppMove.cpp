#include "foundation/AppMove.h"

#include "engine/Log.h"

std::map<int, std::shared_ptr<IAction>>& AppMove::dicMove() {
    static std::map<int, std::shared_ptr<IAction>> moves;
    return moves;
}

bool AppMove::Add(int key, std::shared_ptr<IAction> action) {
    return dicMove().emplace(key, std::move(action)).second;
}

void AppMove::Action(int key) {
    auto it = dicMove().find(key);
    if (it == dicMove().end()) {
        engine::Log::Error("[MOVE] action({0}) isn't exites!", key);
        return;
    }
    // Held while it runs, so an action that clears the map does not destroy itself mid-call.
    if (std::shared_ptr<IAction> action = it->second) action->Action();
}

void AppMove::Clear() { dicMove().clear(); }
