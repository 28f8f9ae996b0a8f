#pragma once
#include <cstddef>

// Every singleton made so far (Singleton<T> adds itself on first use), so that a full restart or
// a test can drop them all with one call and the next use of each makes a fresh one. A thread's
// own singletons are listed apart from the process's.
class SingletonRegistry {
  public:
    // Deletes this thread's singletons, then the process's, newest first, so one goes before those
    // it was made from. A singleton made while they go is dropped too. No other thread may use a
    // process-wide one meanwhile.
    static void DropAll();
    // Deletes only this thread's singletons: the last call of a thread that played a match.
    static void DropThread();
    // This thread's and the process's.
    static std::size_t count();
};
