/*
 * Global operator new and delete go to malloc and free here, and each new adds one to a shared
 * atomic count that a benchmark reads before its loop and compares afterwards.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a zero size with null, which would pass for exhaustion here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

long Allocations() { return gAllocations.load(); }

void ReportAllocations(benchmark::State& state, long before) {
    const long made = Allocations() - before;
    state.counters["allocs"] = static_cast<double>(made);
    if (made != 0) state.SkipWithError("the loop allocated");
}

}  // namespace bench
