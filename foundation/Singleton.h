#pragma once
#include <atomic>
#include <mutex>

// Where a singleton's one instance lives: each thread has its own (the managers of the match the
// thread plays), or the process has one for every thread (the content tables, loaded once and
// only read after).
enum class SingletonScope { Thread, Process };

// What a Singleton needs of SingletonRegistry, kept apart so that a singleton's users do not read
// the registry.
class SingletonRegistration {
  public:
    using Drop = void (*)();

    static void Add(Drop drop, bool processWide);
    // Held while a process-wide singleton is made or listed.
    static std::recursive_mutex& ProcessLock();
};

// One lazily created instance per class (per thread, or per process), known to SingletonRegistry:
// SingletonRegistry::DropAll deletes it and the next Inst() makes a fresh one. Managers renew
// their state in their own Initialize as well, so a dropped instance and a re-initialised one
// behave alike.
//
// A class derives from it, or, to keep this header out of its own users, declares its own
// `static T& Inst()` and defines it in its source as `Singleton<T>::Inst(make)`, make being a
// function that returns a new T (the class's constructor may be private).
template <typename T, SingletonScope scope = SingletonScope::Thread>
class Singleton {
  public:
    static T& Inst() {
        return Inst([] { return new T(); });
    }

    template <typename Make>
    static T& Inst(Make make) {
        if constexpr (scope == SingletonScope::Thread) {
            if (!own_) {
                own_ = make();
                SingletonRegistration::Add(&Singleton::Drop, false);
            }
            return *own_;
        } else {
            if (T* instance = shared_.load(std::memory_order_acquire)) return *instance;
            std::scoped_lock locked(SingletonRegistration::ProcessLock());
            if (!shared_.load(std::memory_order_relaxed)) {
                shared_.store(make(), std::memory_order_release);
                SingletonRegistration::Add(&Singleton::Drop, true);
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
