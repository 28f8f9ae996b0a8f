#pragma once
#include <atomic>
#include <mutex>

#include "foundation/SingletonRegistry.h"

// Where a singleton's one instance lives: each thread has its own (the managers of the match the
// thread plays), or the process has one for every thread (the content tables, loaded once and
// only read after).
enum class SingletonScope { Thread, Process };

// One lazily created instance per class (per thread, or per process), known to SingletonRegistry:
// SingletonRegistry::DropAll deletes it and the next Inst() makes a fresh one. Managers renew
// their state in their own Initialize as well, so a dropped instance and a re-initialised one
// behave alike.
template <typename T, SingletonScope scope = SingletonScope::Thread>
class Singleton {
  public:
    static T& Inst() {
        if constexpr (scope == SingletonScope::Thread) {
            if (!own_) {
                own_ = new T();
                SingletonRegistry::Add(&Singleton::Drop, false);
            }
            return *own_;
        } else {
            if (T* instance = shared_.load(std::memory_order_acquire)) return *instance;
            std::scoped_lock locked(SingletonRegistry::ProcessLock());
            if (!shared_.load(std::memory_order_relaxed)) {
                shared_.store(new T(), std::memory_order_release);
                SingletonRegistry::Add(&Singleton::Drop, true);
            }
            return *shared_.load(std::memory_order_relaxed);
        }
    }

  protected:
    Singleton() = default;

  private:
    static void Drop() {
        if constexpr (scope == SingletonScope::Thread) {
            T* doomed = own_;
            own_ = nullptr;
            delete doomed;
        } else {
            delete shared_.exchange(nullptr);
        }
    }

    static inline thread_local T* own_ = nullptr;
    static inline std::atomic<T*> shared_ = nullptr;
};
