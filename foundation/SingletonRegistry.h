#pragma once
#include <cstddef>

// Every singleton made so far (Singleton<T> adds itself on first use), so that a full restart or
// a test can drop them all with one call and the next use of each makes a fresh one.
class SingletonRegistry {
  public:
    using Drop = void (*)();

    static void Add(Drop drop);
    // Deletes every singleton, newest first, so one goes before those it was made from. A
    // singleton made while they go is dropped too.
    static void DropAll();
    static std::size_t count();
};
