#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/UIRefresh.h"

// The app-wide refresh registry: screens register callbacks under a key and a type, and protocol
// handlers fire a type when the data behind it changed. Everything does nothing while main is absent
// (before MainUI::Initialize, after Destroy).
class RefreshUI {
  public:
    static UIRefresh* main() { return main_.get(); }
    static void Initialize();
    static void Destroy();

    static void Register(std::string key, RefreshType type, std::function<void()> action, bool isOnlyOne);
    template <typename T>
    static void Register(std::string key, RefreshType type, std::function<void(T)> action, T arg,
                         bool isOnlyOne) {
        Register(std::move(key), type, Bind(std::move(action), std::move(arg)), isOnlyOne);
    }
    template <typename T1, typename T2>
    static void Register(std::string key, RefreshType type, std::function<void(T1, T2)> action, T1 arg1,
                         T2 arg2, bool isOnlyOne) {
        Register(std::move(key), type, Bind(std::move(action), std::move(arg1), std::move(arg2)), isOnlyOne);
    }
    static void Remove(const std::string& key);
    static void Remove();
    static void Clear();
    static void Action(RefreshType type);

  private:
    // An entry whose callback is missing is kept but never runs.
    template <typename Fn, typename... A>
    static std::function<void()> Bind(Fn action, A... args) {
        if (!action) return nullptr;
        return [action = std::move(action), args...] { action(args...); };
    }
    // A thread's match draws its own UI (MainUI's canvases are the thread's too).
    static inline thread_local std::unique_ptr<UIRefresh> main_;
};
