#include "foundation/SingletonRegistry.h"

#include <vector>

namespace {

std::vector<SingletonRegistry::Drop>& ThreadDrops() {
    static thread_local std::vector<SingletonRegistry::Drop> drops;
    return drops;
}

std::vector<SingletonRegistry::Drop>& ProcessDrops() {
    static auto* drops = new std::vector<SingletonRegistry::Drop>();
    return *drops;
}

}  // namespace

std::recursive_mutex& SingletonRegistry::ProcessLock() {
    static auto* lock = new std::recursive_mutex();
    return *lock;
}

void SingletonRegistry::Add(Drop drop, bool processWide) {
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
        Drop drop = drops.back();
        drops.pop_back();
        drop();
    }
}

void SingletonRegistry::DropAll() {
    DropThread();
    std::scoped_lock locked(ProcessLock());
    auto& drops = ProcessDrops();
    while (!drops.empty()) {
        Drop drop = drops.back();
        drops.pop_back();
        drop();
    }
}

std::size_t SingletonRegistry::count() {
    std::scoped_lock locked(ProcessLock());
    return ThreadDrops().size() + ProcessDrops().size();
}
