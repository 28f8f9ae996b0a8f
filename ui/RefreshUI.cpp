/*
 * Forwards each call to the calling thread's own registry, so a callback registered on one thread
 * is not reached by Action on another.
 */
#include "ui/RefreshUI.h"

// A second call replaces the registry and lets go of the old one.
void RefreshUI::Initialize() { main_ = std::make_unique<UIRefresh>(); }

void RefreshUI::Destroy() { main_.reset(); }

void RefreshUI::Register(std::string key, RefreshType type, std::function<void()> action, bool isOnlyOne) {
    if (main_)
        main_->Register(std::move(key),
                        std::make_shared<UIRefresh::UIAction>(type, std::move(action), isOnlyOne));
}

void RefreshUI::Remove(const std::string& key) {
    if (main_) main_->Remove(key);
}

void RefreshUI::Remove() {
    if (main_) main_->Remove();
}

void RefreshUI::Clear() {
    if (main_) main_->Clear();
}

void RefreshUI::Action(RefreshType type) {
    if (main_) main_->Action(type);
}
