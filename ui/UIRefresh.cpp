/*
 * Keeps refresh callbacks in a list and runs those of one type on request. Callbacks may change
 * the list meanwhile, so Action works from a snapshot and checks the list again before each call.
 */
#include "ui/UIRefresh.h"

#include <algorithm>

void UIRefresh::UIAction::Action() {
    if (!action_) return;
    if (!isOnlyOne_) {
        action_();
        return;
    }
    std::function<void()> once = std::move(action_);
    // Cleared before the call, so a nested refresh finds the entry invalid and cannot run it
    // twice.
    action_ = nullptr;
    once();
}

bool UIRefresh::Register(std::string key, std::shared_ptr<ACT> act) {
    if (!act) return false;
    list.push_back({std::move(key), std::move(act)});
    return true;
}

void UIRefresh::Remove(const std::string& key) {
    std::erase_if(list, [&](const VAL& v) { return v.key == key; });
}

void UIRefresh::Remove() {
    std::erase_if(list, [](const VAL& v) { return !v.act->isValid(); });
}

void UIRefresh::Action(RefreshType type) {
    std::vector<std::weak_ptr<ACT>> due;
    for (const VAL& v : list) {
        if (v.act->type() == type) due.push_back(v.act);
    }
    for (const auto& weak : due) {
        // The lock keeps an entry alive while its own callback removes it.
        std::shared_ptr<ACT> act = weak.lock();
        if (!act || !act->isValid()) continue;
        bool listed = std::any_of(list.begin(), list.end(), [&](const VAL& v) { return v.act == act; });
        if (listed) act->Action();
    }
}
