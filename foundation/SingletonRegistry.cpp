#include "foundation/SingletonRegistry.h"

#include <vector>

namespace {

std::vector<SingletonRegistry::Drop>& Drops() {
    static auto* drops = new std::vector<SingletonRegistry::Drop>();
    return *drops;
}

}  // namespace

void SingletonRegistry::Add(Drop drop) { Drops().push_back(drop); }

void SingletonRegistry::DropAll() {
    auto& drops = Drops();
    while (!drops.empty()) {
        Drop drop = drops.back();
        drops.pop_back();
        drop();
    }
}

std::size_t SingletonRegistry::count() { return Drops().size(); }
