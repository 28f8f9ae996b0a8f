/*
 * Keeps lists of drop functions, one for each thread and one for the process, and empties them
 * from the back. Add files a function in one of them; DropAll runs the calling thread's list
 * before it takes the lock for the process's.
 */
#include "foundation/SingletonRegistry.h"

#include <vector>

#include "foundation/Singleton.h"

namespace {

std::vector<SingletonRegistration::Drop>& ThreadDrops() {
    static thread_local std::vector<SingletonRegistration::Drop> drops;
    return drops;
}

std::vector<SingletonRegistration::Drop>& ProcessDrops() {
    // Allocated once and never deleted, like the lock, so both outlive the destructors that run at
    // exit.
    static auto* drops = new std::vector<SingletonRegistration::Drop>();
    return *drops;
}

}  // namespace

std::recursive_mutex& SingletonRegistration::ProcessLock() {
    static auto* lock = new std::recursive_mutex();
    return *lock;
}

void SingletonRegistration::Add(Drop drop, bool processWide) {
    if (!processWide) {
        ThreadDrops().push_back(drop);
        return;
    }
    std::scoped_lock locked(ProcessLock());
    ProcessDrops().push_back(drop);
}

void SingletonRegistry::DropThread() {
    auto& drops = ThreadDrops();
    while (!drops.empty()) {
        // Popped before the call: drop may register a new singleton, and popping afterwards would
        // remove that entry instead.
        SingletonRegistration::Drop drop = drops.back();
        drops.pop_back();
        drop();
    }
}

void SingletonRegistry::DropAll() {
    DropThread();
    // Held while the drops run, so a drop that calls Add on this thread locks it again; hence a
    // recursive mutex.
    std::scoped_lock locked(SingletonRegistration::ProcessLock());
    auto& drops = ProcessDrops();
    while (!drops.empty()) {
        SingletonRegistration::Drop drop = drops.back();
        drops.pop_back();
        drop();
    }
}

std::size_t SingletonRegistry::count() {
    std::scoped_lock locked(SingletonRegistration::ProcessLock());
    return ThreadDrops().size() + ProcessDrops().size();
}
